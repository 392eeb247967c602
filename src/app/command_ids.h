#pragma once

#include "base/revision.h"

namespace sonara4 {

// Numbers of the main window's commands. Two commands have other numbers in the
// old-revision build: use PrintGraphSettingCommand() and CopyToClipboardCommand().
enum CommandId : int {
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE_AS = 32782,
    ID_FILE_SAVE_SELECTED = 32870,  // this program's own: the selected reports alone
    ID_EXPORT_EXCEL = 32789,
    ID_EXPORT_SESSION_REPORT = 32871,  // this program's own: one PDF of the whole session
    ID_FILE_CLOSE = 32779,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_SETUP = 57606,
    ID_PRINT_GRAPH_SETTING_N = 32862,
    ID_PRINT_GRAPH_SETTING_O = 32861,
    ID_APP_EXIT = 57665,
    ID_CONNECT = 32840,
    ID_DISCONNECT = 32841,
    ID_DOWNLOAD = 32773,
    ID_STOP_DOWNLOAD = 32854,
    ID_CLEAR = 32788,
    ID_RECOVER = 32856,
    ID_HISTORY_TABLE = 32834,
    ID_HISTORY_GRAPH = 32838,
    ID_STATISTIC_TABLE = 32835,
    ID_STATISTIC_GRAPH = 32831,
    ID_SPECTRUM_TABLE = 32839,
    ID_SPECTRUM_GRAPH = 32833,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    ID_COPY_CLIPBOARD_N = 32860,
    ID_COPY_CLIPBOARD_O = 32858,
    ID_SET_LIMIT = 32809,
    ID_VIEW_LIMIT = 32810,
    ID_COMMENTS = 32843,
    ID_ZOOM_IN = 32846,
    ID_ZOOM_OUT = 32847,
    ID_PORT_SETTINGS = 32777,
    ID_APP_ABOUT = 57664,
    ID_LICENCE = 32852,
    ID_HANDBOOK = 32853,
    ID_DARK_THEME = 32875,
};

constexpr int PrintGraphSettingCommand(Revision revision)
{
    return revision == Revision::New ? ID_PRINT_GRAPH_SETTING_N : ID_PRINT_GRAPH_SETTING_O;
}

constexpr int CopyToClipboardCommand(Revision revision)
{
    return revision == Revision::New ? ID_COPY_CLIPBOARD_N : ID_COPY_CLIPBOARD_O;
}

}  // namespace sonara4
