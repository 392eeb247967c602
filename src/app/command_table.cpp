#include "app/command_table.h"

#include "app/command_ids.h"

namespace sonara4 {

std::vector<MenuDefinition> MainMenus(Revision r)
{
    return {
        {"&File", {ID_FILE_OPEN, ID_FILE_SAVE_AS, ID_EXPORT_EXCEL, ID_FILE_CLOSE, 0, ID_FILE_PRINT,
                   ID_FILE_PRINT_SETUP, PrintGraphSettingCommand(r), 0, ID_APP_EXIT}},
        {"&Instrument", {ID_CONNECT, ID_DISCONNECT, ID_DOWNLOAD, ID_STOP_DOWNLOAD, ID_CLEAR, ID_RECOVER}},
        {"&View", {ID_HISTORY_TABLE, ID_HISTORY_GRAPH, 0, ID_STATISTIC_TABLE, ID_STATISTIC_GRAPH, 0,
                   ID_SPECTRUM_TABLE, ID_SPECTRUM_GRAPH, 0, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}},
        {"Tool", {CopyToClipboardCommand(r), 0, ID_SET_LIMIT, ID_VIEW_LIMIT, 0, ID_COMMENTS, 0,
                  ID_ZOOM_IN, ID_ZOOM_OUT}},
        {"&Option", {ID_PORT_SETTINGS}},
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

// Label and prompt; the tooltip equals the prompt.
CommandText Same(int id, const char* label, const char* prompt)
{
    return {id, label, prompt, prompt};
}

}  // namespace

CommandText TextOfCommand(int id, Revision r)
{
    if (id == PrintGraphSettingCommand(r)) return {id, "Print Graph Setting...", "", ""};
    if (id == CopyToClipboardCommand(r)) return Same(id, "Copy to Clipboard", "Copy to Clipboard");
    switch (id) {
    case ID_FILE_OPEN: return Same(id, "&Open", "Open");
    case ID_FILE_SAVE_AS: return {id, "&Save as...", "Save As... ", "Save As..."};
    case ID_EXPORT_EXCEL: return Same(id, "Export to Excel", "Export to Excel");
    case ID_FILE_CLOSE: return Same(id, "&Close", "Close file");
    case ID_FILE_PRINT: return {id, "Print", "Print Current Document", "Print"};
    case ID_FILE_PRINT_SETUP:
        return {id, "Printer setup...", "Change the printer and printing options", "Print Setup"};
    case ID_APP_EXIT: return Same(id, "&Exit", "Exit");
    case ID_CONNECT: return Same(id, "Connect", "Connect");
    case ID_DISCONNECT: return Same(id, "Disconnect", "Disconnect");
    case ID_DOWNLOAD: return {id, "&Download", "Download data on PC", "Download"};
    case ID_STOP_DOWNLOAD: return {id, "Stop Download", "Stop Download data on PC", "Stop Download"};
    case ID_CLEAR: return {id, "Clear ", "Clear ", "Clear"};
    case ID_RECOVER: return {id, "Recover cleared data", "", ""};
    case ID_HISTORY_TABLE: return Same(id, "History Table", "View History table");
    case ID_HISTORY_GRAPH: return Same(id, "History Graph", "View History Graph");
    case ID_STATISTIC_TABLE: return Same(id, "Leq Statistic Table", "View Statistic table");
    case ID_STATISTIC_GRAPH: return Same(id, "Leq Statistic Graph", "View Statistic graph");
    case ID_SPECTRUM_TABLE: return Same(id, "SpectrumTable", "View Spectrum Table");
    case ID_SPECTRUM_GRAPH: return {id, "Spectrum Graph", "View Spectrum graph", " View Spectrum graph"};
    case ID_VIEW_TOOLBAR: return {id, "Instrument bar", "Show or hide the toolbar", "Toggle ToolBar"};
    case ID_VIEW_STATUS_BAR:
        return {id, "Status bar", "Show or hide the status bar", "Toggle StatusBar"};
    case ID_SET_LIMIT: return Same(id, "Set Limit", "Set Limit Values");
    case ID_VIEW_LIMIT: return Same(id, "View Limit", "View Limit Lines");
    case ID_COMMENTS: return Same(id, "View/Edit Comments", "View/Edit Comments");
    case ID_ZOOM_IN: return Same(id, "Zoom +", "Apply Zoom");
    case ID_ZOOM_OUT: return Same(id, "Zoom -", "Undo Zoom");
    case ID_PORT_SETTINGS: return Same(id, "Port settings", "Port settings");
    case ID_APP_ABOUT:
        return {id, "Sonara4 Info...", "Display program information, version number and copyright",
                "About"};
    case ID_LICENCE: return Same(id, "Sonara4 Licence", "Sonara4 License");
    case ID_HANDBOOK:
        return {id, "Sonara4 Handbook", r == Revision::New ? "Sonara4Handbook" : "Sonara4 Handbook",
                "Sonara4 Handbook"};
    default: return {};
    }
}

}  // namespace sonara4
