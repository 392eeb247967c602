// Which member function of the main window carries out each command of the menu bar. The
// compiler checks every entry, so a renamed or removed handler does not build.
#include <utility>

#include "app/command_ids.h"
#include "gui/main_frame.h"

namespace sonara4 {

CMainFrame::CommandHandler CMainFrame::HandlerOfCommand(int id)
{
    static const std::pair<int, CommandHandler> kHandlers[] = {
        {ID_FILE_OPEN, &CMainFrame::OnFileOpen},
        {ID_FILE_SAVE_AS, &CMainFrame::OnFileSaveAs},
        {ID_FILE_SAVE_SELECTED, &CMainFrame::OnFileSaveSelected},
        {ID_EXPORT_EXCEL, &CMainFrame::OnExportExcel},
        {ID_EXPORT_SESSION_REPORT, &CMainFrame::OnExportSessionReport},
        {ID_FILE_CLOSE, &CMainFrame::OnFileClose},
        {ID_FILE_PRINT, &CMainFrame::OnFilePrint},
        {ID_FILE_PRINT_SETUP, &CMainFrame::OnPrinterSetup},
        {ID_PRINT_GRAPH_SETTING_N, &CMainFrame::OnPrintGraphSetting},
        {ID_PRINT_GRAPH_SETTING_O, &CMainFrame::OnPrintGraphSetting},
        {ID_APP_EXIT, &CMainFrame::OnAppExit},
        {ID_CONNECT, &CMainFrame::OnConnect},
        {ID_DISCONNECT, &CMainFrame::OnDisconnect},
        {ID_DOWNLOAD, &CMainFrame::OnDownload},
        {ID_CLEAR, &CMainFrame::OnClear},
        {ID_RECOVER, &CMainFrame::OnRecover},
        {ID_HISTORY_TABLE, &CMainFrame::OnHistoryTable},
        {ID_HISTORY_GRAPH, &CMainFrame::OnShowGraph},
        {ID_STATISTIC_TABLE, &CMainFrame::OnStatisticTable},
        {ID_STATISTIC_GRAPH, &CMainFrame::OnShowGraph},
        {ID_SPECTRUM_TABLE, &CMainFrame::OnSpectrumTable},
        {ID_SPECTRUM_GRAPH, &CMainFrame::OnShowGraph},
        {ID_VIEW_TOOLBAR, &CMainFrame::OnViewToolbar},
        {ID_VIEW_STATUS_BAR, &CMainFrame::OnViewStatusBar},
        {ID_COPY_CLIPBOARD_N, &CMainFrame::OnCopyToClipboard},
        {ID_COPY_CLIPBOARD_O, &CMainFrame::OnCopyToClipboard},
        {ID_SET_LIMIT, &CMainFrame::OnSetLimit},
        {ID_VIEW_LIMIT, &CMainFrame::OnViewLimit},
        {ID_COMMENTS, &CMainFrame::OnComments},
        {ID_ZOOM_IN, &CMainFrame::OnZoomIn},
        {ID_ZOOM_OUT, &CMainFrame::OnZoomOut},
        {ID_PORT_SETTINGS, &CMainFrame::OnPortSettings},
        {ID_APP_ABOUT, &CMainFrame::OnAbout},
        {ID_LICENCE, &CMainFrame::OnLicence},
        {ID_HANDBOOK, &CMainFrame::OnHandbook},
        {ID_DARK_THEME, &CMainFrame::OnDarkTheme},
    };
    for (const auto& [command, handler] : kHandlers)
        if (command == id) return handler;
    return nullptr;
}

// Exit closes the window; the close event asks "Confirm Exit ?" and offers to save an
// unsaved download.
void CMainFrame::OnAppExit()
{
    close();
}

}  // namespace sonara4
