#include "app/command_table.h"

#include "app/command_ids.h"

namespace sonara4 {

std::vector<MenuDefinition> MainMenus(Revision r)
{
    return {
        {"&File", {ID_FILE_OPEN, ID_FILE_SAVE_AS, ID_FILE_SAVE_SELECTED, ID_EXPORT_EXCEL, ID_EXPORT_SESSION_REPORT,
                   ID_FILE_CLOSE, 0, ID_FILE_PRINT,
                   ID_FILE_PRINT_SETUP, PrintGraphSettingCommand(r), 0, ID_APP_EXIT}},
        {"&Instrument", {ID_CONNECT, ID_DISCONNECT, ID_DOWNLOAD, ID_STOP_DOWNLOAD, ID_CLEAR, ID_RECOVER}},
        {"&View", {ID_HISTORY_TABLE, ID_HISTORY_GRAPH, 0, ID_STATISTIC_TABLE, ID_STATISTIC_GRAPH, 0,
                   ID_SPECTRUM_TABLE, ID_SPECTRUM_GRAPH, 0, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}},
        // "Tool" with an access key, so that every menu opens from the keyboard.
        {"&Tool", {CopyToClipboardCommand(r), 0, ID_SET_LIMIT, ID_VIEW_LIMIT, 0, ID_COMMENTS, 0,
                  ID_ZOOM_IN, ID_ZOOM_OUT}},
        {"&Option", {ID_PORT_SETTINGS, ID_DARK_THEME}},
        {"&?", {ID_APP_ABOUT, ID_LICENCE, ID_HANDBOOK}},
    };
}

std::vector<int> ToolbarButtons(Revision r)
{
    return {ID_FILE_OPEN, ID_FILE_SAVE_AS, 0, ID_CLEAR, ID_CONNECT, ID_DISCONNECT, ID_DOWNLOAD, 0,
            ID_HISTORY_TABLE, ID_HISTORY_GRAPH, 0, ID_STATISTIC_TABLE, ID_STATISTIC_GRAPH, 0,
            ID_SPECTRUM_TABLE, ID_SPECTRUM_GRAPH, 0, ID_ZOOM_IN, ID_ZOOM_OUT, 0, ID_EXPORT_EXCEL,
            CopyToClipboardCommand(r), ID_COMMENTS, 0, 0, ID_FILE_PRINT, ID_HANDBOOK};
}

namespace {

struct Entry {
    int id;
    const char* label;
    const char* prompt;
    const char* tooltip;  // null: the same as the prompt
    const char* icon;
};

// The commands of the main window, in menu order. Every menu item that is reached often
// has an access key (&), and no two items of one menu share one.
constexpr Entry kCommands[] = {
    {ID_FILE_OPEN, "&Open", "Open", nullptr, "open"},
    {ID_FILE_SAVE_AS, "&Save as...", "Save As... ", "Save As...", "save_as"},
    {ID_FILE_SAVE_SELECTED, "Save Selected &Reports As...", "Save only the reports selected in the report list",
     "Save Selected Reports As...", ""},
    {ID_EXPORT_EXCEL, "E&xport to Excel", "Export to Excel", nullptr, "export"},
    {ID_EXPORT_SESSION_REPORT, "Export Session Repor&t...", "Write one PDF report of the whole session",
     "Export Session Report...", ""},
    {ID_FILE_CLOSE, "&Close", "Close file", nullptr, ""},
    {ID_FILE_PRINT, "&Print", "Print Current Document", "Print", "print"},
    {ID_FILE_PRINT_SETUP, "Printer setup...", "Change the printer and printing options", "Print Setup", ""},
    {ID_PRINT_GRAPH_SETTING_N, "Print Graph Setting...", "", "", ""},
    {ID_PRINT_GRAPH_SETTING_O, "Print Graph Setting...", "", "", ""},
    {ID_APP_EXIT, "&Exit", "Exit", nullptr, ""},
    {ID_CONNECT, "&Connect", "Connect", nullptr, "connect"},
    {ID_DISCONNECT, "Disconnect", "Disconnect", nullptr, "disconnect"},
    {ID_DOWNLOAD, "&Download", "Download data on PC", "Download", "download"},
    // Carried by the download status dialog's button, not by the main window.
    {ID_STOP_DOWNLOAD, "Stop Download", "Stop Download data on PC", "Stop Download", ""},
    {ID_CLEAR, "Clear ", "Clear ", "Clear", "clear"},
    {ID_RECOVER, "Recover cleared data", "", "", ""},
    {ID_HISTORY_TABLE, "&History Table", "View History table", nullptr, "history_table"},
    {ID_HISTORY_GRAPH, "History &Graph", "View History Graph", nullptr, "history_graph"},
    {ID_STATISTIC_TABLE, "Leq &Statistic Table", "View Statistic table", nullptr, "statistic_table"},
    {ID_STATISTIC_GRAPH, "&Leq Statistic Graph", "View Statistic graph", nullptr, "statistic_graph"},
    {ID_SPECTRUM_TABLE, "Spectrum&Table", "View Spectrum Table", nullptr, "spectrum_table"},
    {ID_SPECTRUM_GRAPH, "S&pectrum Graph", "View Spectrum graph", " View Spectrum graph", "spectrum_graph"},
    {ID_VIEW_TOOLBAR, "&Instrument bar", "Show or hide the toolbar", "Toggle ToolBar", ""},
    {ID_VIEW_STATUS_BAR, "Status &bar", "Show or hide the status bar", "Toggle StatusBar", ""},
    {ID_COPY_CLIPBOARD_N, "&Copy to Clipboard", "Copy to Clipboard", nullptr, "copy"},
    {ID_COPY_CLIPBOARD_O, "&Copy to Clipboard", "Copy to Clipboard", nullptr, "copy"},
    {ID_SET_LIMIT, "Set &Limit", "Set Limit Values", nullptr, ""},
    {ID_VIEW_LIMIT, "&View Limit", "View Limit Lines", nullptr, ""},
    {ID_COMMENTS, "View/&Edit Comments", "View/Edit Comments", nullptr, "comments"},
    {ID_ZOOM_IN, "Zoom &+", "Apply Zoom", nullptr, "zoom_in"},
    {ID_ZOOM_OUT, "Zoom &-", "Undo Zoom", nullptr, "zoom_out"},
    {ID_PORT_SETTINGS, "Port settings", "Port settings", nullptr, ""},
    {ID_DARK_THEME, "&Dark theme", "Draw the program in dark colours", nullptr, ""},
    {ID_APP_ABOUT, "Sonara4 Info...", "Display program information, version number and copyright", "About", ""},
    {ID_LICENCE, "Sonara4 Licence", "Sonara4 License", nullptr, ""},
    {ID_HANDBOOK, "Sonara4 Handbook", "Sonara4Handbook", "Sonara4 Handbook", "handbook"},
};

}  // namespace

CommandText TextOfCommand(int id, Revision r)
{
    // Each build offers only its own number of the two commands that differ.
    if ((id == ID_PRINT_GRAPH_SETTING_N || id == ID_PRINT_GRAPH_SETTING_O) && id != PrintGraphSettingCommand(r))
        return {};
    if ((id == ID_COPY_CLIPBOARD_N || id == ID_COPY_CLIPBOARD_O) && id != CopyToClipboardCommand(r)) return {};
    for (const Entry& e : kCommands) {
        if (e.id != id) continue;
        CommandText text{e.id, e.label, e.prompt, e.tooltip ? e.tooltip : e.prompt, e.icon};
        if (id == ID_HANDBOOK && r == Revision::Old) text.prompt = "Sonara4 Handbook";
        return text;
    }
    return {};
}

}  // namespace sonara4
