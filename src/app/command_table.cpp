/*
 * Supplies the main window's menus, its toolbar order, and the words and icon name of each
 * command. The menu and toolbar lists hold bare command numbers, with 0 between groups, and
 * TextOfCommand finds the words for a number in kCommands. Two commands have a number that depends
 * on the revision: the lists choose it with the functions of command_ids.h and the lookup checks
 * it with the same ones. A caller must therefore pass the same revision throughout, or those two
 * commands come back without text.
 */
#include "app/command_table.h"

#include "app/command_ids.h"
#include "base/translatable_text.h"

namespace sonara4 {

std::vector<MenuDefinition> MainMenus(Revision r)
{
    // Titles are translated here, at the time of the call, while the items are only numbers. A new
    // command needs more than a place in these lists: an entry in kCommands gives it words, and a
    // rule in EvaluateCommandRules enables it, since a number without a rule reads as disabled.
    return {
        {UiText("Menu", "&File"), {ID_FILE_OPEN, ID_FILE_SAVE_AS, ID_FILE_SAVE_SELECTED, ID_EXPORT_EXCEL,
                                   ID_EXPORT_SESSION_REPORT, ID_FILE_CLOSE, 0, ID_FILE_PRINT,
                                   ID_FILE_PRINT_SETUP, PrintGraphSettingCommand(r), 0, ID_APP_EXIT}},
        {UiText("Menu", "&Instrument"), {ID_CONNECT, ID_DISCONNECT, ID_DOWNLOAD, ID_STOP_DOWNLOAD, ID_CLEAR, ID_RECOVER}},
        {UiText("Menu", "&View"), {ID_HISTORY_TABLE, ID_HISTORY_GRAPH, 0, ID_STATISTIC_TABLE, ID_STATISTIC_GRAPH, 0,
                   ID_SPECTRUM_TABLE, ID_SPECTRUM_GRAPH, 0, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}},
        // "Tool" with an access key, so that every menu opens from the keyboard.
        {UiText("Menu", "&Tool"), {CopyToClipboardCommand(r), 0, ID_SET_LIMIT, ID_VIEW_LIMIT, 0, ID_COMMENTS, 0,
                  ID_ZOOM_IN, ID_ZOOM_OUT}},
        {UiText("Menu", "&Option"), {ID_PORT_SETTINGS, ID_DARK_THEME}},
        {UiText("Menu", "&?"), {ID_APP_ABOUT, ID_LICENCE, ID_HANDBOOK}},
    };
}

// The toolbar has its own order, not that of the menus: Clear stands before Connect here and after
// Stop Download in the Instrument menu. Each command listed has an icon name in kCommands, so one
// added here needs an icon there too.
std::vector<int> ToolbarButtons(Revision r)
{
    // Two zeros in a row stand before Print, so code that walks this list must accept a group with
    // nothing in it.
    return {ID_FILE_OPEN, ID_FILE_SAVE_AS, 0, ID_CLEAR, ID_CONNECT, ID_DISCONNECT, ID_DOWNLOAD, 0,
            ID_HISTORY_TABLE, ID_HISTORY_GRAPH, 0, ID_STATISTIC_TABLE, ID_STATISTIC_GRAPH, 0,
            ID_SPECTRUM_TABLE, ID_SPECTRUM_GRAPH, 0, ID_ZOOM_IN, ID_ZOOM_OUT, 0, ID_EXPORT_EXCEL,
            CopyToClipboardCommand(r), ID_COMMENTS, 0, 0, ID_FILE_PRINT, ID_HANDBOOK};
}

namespace {

// One command's row in kCommands. The members are plain pointers to literals so that the table can
// be constexpr; the texts stay in English there and are translated only when TextOfCommand reads
// them.
struct Entry {
    // The search stops at the first row with this number, so a second row with the same one would
    // never be reached.
    int id;
    // The letter after & is the access key: E in "View/&Edit Comments".
    const char* label;
    // Empty when the command has none, but not null, because Translated reads its first character.
    const char* prompt;
    const char* tooltip;  // null: the same as the prompt
    // A name that is handed on untranslated; empty when the command has no icon.
    const char* icon;
};

// The commands of the main window, in menu order. Every menu item that is reached often
// has an access key (&), and no two items of one menu share one.
constexpr Entry kCommands[] = {
    {ID_FILE_OPEN, SONARA4_TR_NOOP("Command", "&Open"), SONARA4_TR_NOOP("Command", "Open"), nullptr, "open"},
    {ID_FILE_SAVE_AS, SONARA4_TR_NOOP("Command", "&Save as..."), SONARA4_TR_NOOP("Command", "Save As... "),
        SONARA4_TR_NOOP("Command", "Save As..."), "save_as"},
    {ID_FILE_SAVE_SELECTED, SONARA4_TR_NOOP("Command", "Save Selected &Reports As..."),
        SONARA4_TR_NOOP("Command", "Save only the reports selected in the report list"),
        SONARA4_TR_NOOP("Command", "Save Selected Reports As..."), ""},
    {ID_EXPORT_EXCEL, SONARA4_TR_NOOP("Command", "E&xport to Excel"), SONARA4_TR_NOOP("Command", "Export to Excel"),
        nullptr, "export"},
    {ID_EXPORT_SESSION_REPORT, SONARA4_TR_NOOP("Command", "Export Session Repor&t..."),
        SONARA4_TR_NOOP("Command", "Write one PDF report of the whole session"),
        SONARA4_TR_NOOP("Command", "Export Session Report..."), ""},
    {ID_FILE_CLOSE, SONARA4_TR_NOOP("Command", "&Close"), SONARA4_TR_NOOP("Command", "Close file"), nullptr, ""},
    {ID_FILE_PRINT, SONARA4_TR_NOOP("Command", "&Print"), SONARA4_TR_NOOP("Command", "Print Current Document"),
        SONARA4_TR_NOOP("Command", "Print"), "print"},
    {ID_FILE_PRINT_SETUP, SONARA4_TR_NOOP("Command", "Printer setup..."),
        SONARA4_TR_NOOP("Command", "Change the printer and printing options"),
        SONARA4_TR_NOOP("Command", "Print Setup"), ""},
    {ID_PRINT_GRAPH_SETTING_N, SONARA4_TR_NOOP("Command", "Print Graph Setting..."), "", "", ""},
    {ID_PRINT_GRAPH_SETTING_O, SONARA4_TR_NOOP("Command", "Print Graph Setting..."), "", "", ""},
    {ID_APP_EXIT, SONARA4_TR_NOOP("Command", "&Exit"), SONARA4_TR_NOOP("Command", "Exit"), nullptr, ""},
    {ID_CONNECT, SONARA4_TR_NOOP("Command", "&Connect"), SONARA4_TR_NOOP("Command", "Connect"), nullptr, "connect"},
    {ID_DISCONNECT, SONARA4_TR_NOOP("Command", "Disconnect"), SONARA4_TR_NOOP("Command", "Disconnect"), nullptr,
        "disconnect"},
    {ID_DOWNLOAD, SONARA4_TR_NOOP("Command", "&Download"), SONARA4_TR_NOOP("Command", "Download data on PC"),
        SONARA4_TR_NOOP("Command", "Download"), "download"},
    // Carried by the download status dialog's button, not by the main window.
    {ID_STOP_DOWNLOAD, SONARA4_TR_NOOP("Command", "Stop Download"),
        SONARA4_TR_NOOP("Command", "Stop Download data on PC"), SONARA4_TR_NOOP("Command", "Stop Download"), ""},
    {ID_CLEAR, SONARA4_TR_NOOP("Command", "Clear "), SONARA4_TR_NOOP("Command", "Clear "),
        SONARA4_TR_NOOP("Command", "Clear"), "clear"},
    {ID_RECOVER, SONARA4_TR_NOOP("Command", "Recover cleared data"), "", "", ""},
    {ID_HISTORY_TABLE, SONARA4_TR_NOOP("Command", "&History Table"), SONARA4_TR_NOOP("Command", "View History table"),
        nullptr, "history_table"},
    {ID_HISTORY_GRAPH, SONARA4_TR_NOOP("Command", "History &Graph"), SONARA4_TR_NOOP("Command", "View History Graph"),
        nullptr, "history_graph"},
    {ID_STATISTIC_TABLE, SONARA4_TR_NOOP("Command", "Leq &Statistic Table"),
        SONARA4_TR_NOOP("Command", "View Statistic table"), nullptr, "statistic_table"},
    {ID_STATISTIC_GRAPH, SONARA4_TR_NOOP("Command", "&Leq Statistic Graph"),
        SONARA4_TR_NOOP("Command", "View Statistic graph"), nullptr, "statistic_graph"},
    {ID_SPECTRUM_TABLE, SONARA4_TR_NOOP("Command", "Spectrum&Table"), SONARA4_TR_NOOP("Command", "View Spectrum Table"),
        nullptr, "spectrum_table"},
    {ID_SPECTRUM_GRAPH, SONARA4_TR_NOOP("Command", "S&pectrum Graph"),
        SONARA4_TR_NOOP("Command", "View Spectrum graph"), SONARA4_TR_NOOP("Command", " View Spectrum graph"),
        "spectrum_graph"},
    {ID_VIEW_TOOLBAR, SONARA4_TR_NOOP("Command", "&Instrument bar"),
        SONARA4_TR_NOOP("Command", "Show or hide the toolbar"), SONARA4_TR_NOOP("Command", "Toggle ToolBar"), ""},
    {ID_VIEW_STATUS_BAR, SONARA4_TR_NOOP("Command", "Status &bar"),
        SONARA4_TR_NOOP("Command", "Show or hide the status bar"), SONARA4_TR_NOOP("Command", "Toggle StatusBar"), ""},
    {ID_COPY_CLIPBOARD_N, SONARA4_TR_NOOP("Command", "&Copy to Clipboard"),
        SONARA4_TR_NOOP("Command", "Copy to Clipboard"), nullptr, "copy"},
    {ID_COPY_CLIPBOARD_O, SONARA4_TR_NOOP("Command", "&Copy to Clipboard"),
        SONARA4_TR_NOOP("Command", "Copy to Clipboard"), nullptr, "copy"},
    {ID_SET_LIMIT, SONARA4_TR_NOOP("Command", "Set &Limit"), SONARA4_TR_NOOP("Command", "Set Limit Values"), nullptr,
        ""},
    {ID_VIEW_LIMIT, SONARA4_TR_NOOP("Command", "&View Limit"), SONARA4_TR_NOOP("Command", "View Limit Lines"), nullptr,
        ""},
    {ID_COMMENTS, SONARA4_TR_NOOP("Command", "View/&Edit Comments"), SONARA4_TR_NOOP("Command", "View/Edit Comments"),
        nullptr, "comments"},
    {ID_ZOOM_IN, SONARA4_TR_NOOP("Command", "Zoom &+"), SONARA4_TR_NOOP("Command", "Apply Zoom"), nullptr, "zoom_in"},
    {ID_ZOOM_OUT, SONARA4_TR_NOOP("Command", "Zoom &-"), SONARA4_TR_NOOP("Command", "Undo Zoom"), nullptr, "zoom_out"},
    {ID_PORT_SETTINGS, SONARA4_TR_NOOP("Command", "Port settings"), SONARA4_TR_NOOP("Command", "Port settings"),
        nullptr, ""},
    {ID_DARK_THEME, SONARA4_TR_NOOP("Command", "&Dark theme"), SONARA4_TR_NOOP("Command", "Draw the program in dark colours"),
        nullptr, ""},
    {ID_APP_ABOUT, SONARA4_TR_NOOP("Command", "Sonara4 Info..."),
        SONARA4_TR_NOOP("Command", "Display program information, version number and copyright"),
        SONARA4_TR_NOOP("Command", "About"), ""},
    {ID_LICENCE, SONARA4_TR_NOOP("Command", "Sonara4 Licence"), SONARA4_TR_NOOP("Command", "Sonara4 License"), nullptr,
        ""},
    {ID_HANDBOOK, SONARA4_TR_NOOP("Command", "Sonara4 Handbook"), SONARA4_TR_NOOP("Command", "Sonara4Handbook"),
        SONARA4_TR_NOOP("Command", "Sonara4 Handbook"), "handbook"},
};

// A text of the table in the user's language; an empty text stays empty.
std::string Translated(const char* text)
{
    // The first character is read at once, so text must not be null. TextOfCommand replaces a null
    // tooltip with the prompt before calling this.
    return *text ? UiText("Command", text) : std::string();
}

}  // namespace

// Finds a command's row and returns its texts translated at the time of the call, so texts fetched
// earlier keep the language they were made in. An unknown number, and also the 0 that separates
// groups, gives a default-made CommandText.
CommandText TextOfCommand(int id, Revision r)
{
    // Each build offers only its own number of the two commands that differ.
    if ((id == ID_PRINT_GRAPH_SETTING_N || id == ID_PRINT_GRAPH_SETTING_O) && id != PrintGraphSettingCommand(r))
        return {};
    // With Revision::New, ID_COPY_CLIPBOARD_O ends here with an empty result although kCommands
    // has a row for it. Without this test both numbers would return the same words.
    if ((id == ID_COPY_CLIPBOARD_N || id == ID_COPY_CLIPBOARD_O) && id != CopyToClipboardCommand(r)) return {};
    for (const Entry& e : kCommands) {
        if (e.id != id) continue;
        // The handbook's prompt differs by revision: Old shows the tooltip's "Sonara4 Handbook",
        // New the prompt's "Sonara4Handbook". The tooltip is used here without a null test, so
        // that row must keep one of its own.
        const char* prompt = id == ID_HANDBOOK && r == Revision::Old ? e.tooltip : e.prompt;
        // Only a null tooltip falls back to the prompt; an empty one stays empty. Open has null
        // and shows "Open" in both places, while Printer setup has its own, shorter tooltip.
        return {e.id, Translated(e.label), Translated(prompt), Translated(e.tooltip ? e.tooltip : e.prompt), e.icon};
    }
    return {};
}

}  // namespace sonara4
