// The session-file commands of the main window: Open, Save as, Close and Clear.
#include <QtPrintSupport/QPageSetupDialog>
#include <QtPrintSupport/QPrinter>

#include "app/qt/main_frame.h"
#include "data/dump_frame.h"
#include "data/session_file_commands.h"
#include "link/qt/dialogs/download_status_dialog.h"
#include "link/qt/dialogs/how_dump_dialog.h"
#include "link/qt/dialogs/retry_conn_dialog.h"
#include "link/qt/dialogs/wait_elab_info_dialog.h"
#include "link/qt/dialogs/qt_link_prompts.h"
#include "ui/qt/report_view.h"

namespace sonara4 {

void CMainFrame::OnFileOpen()
{
    const std::string path = ChooseFile(FileDialogKind::Open);
    if (!path.empty()) OpenFile(path);
}

void CMainFrame::OpenFile(const std::string& path)
{
    // The outcome is handed to the session and frame whatever its status; only the loading below
    // depends on success.
    const OpenedSession opened = OpenSessionFile(path, m_prompts);
    ApplyOpenedSession(opened, m_session, m_frame);
    if (opened.status != OpenStatus::Opened) return;

    SetTitle(opened.windowTitle);
    m_pView->ClearReportTable();
    m_linkPrompts->ShowProcessingNotice();
    std::vector<std::string> rows;
    // The listing comes before the load because both are given m_index, the section offsets of
    // this file.
    ListReports(m_session.m_strSessionFile, rows, m_session.m_nCurProgram, m_prompts, &m_index);
    m_pView->SetReportList(rows);
    // Reports are numbered from 1, so a newly opened file starts with its first one.
    m_session.m_nCurReport = 1;
    LoadCurrentReport(kHistoryTable);
    m_linkPrompts->CloseProcessingNotice();
}

// Reads report m_nCurReport into a fresh Report, so nothing of the previous one survives a failed
// load. The view is refreshed in either case, and the messages gathered while reading are shown
// after the table.
void CMainFrame::LoadCurrentReport(int tableMode)
{
    m_report = Report{};
    const ParseContext ctx{m_session.revision, m_session.m_strModel};
    LoadReport(m_session.m_strSessionFile, m_session.m_nCurReport, tableMode, ctx, m_report, &m_index);
    // A section that was not found leaves the report empty; the kind shown stays.
    if (!m_report.headerRows.empty() || !m_report.tableColumns.empty()) {
        m_session.m_nCurProgram = m_report.program;
        m_session.m_strStartDate = m_report.startDate;
        m_session.m_strTimeStep = m_report.timeStep;
    }
    m_pView->ShowReport();
    ShowReportMessages();
}

void CMainFrame::ShowReportMessages()
{
    for (const UserMessage& message : m_report.messages) m_prompts.ShowMessage(message.text, message.icon);
}

void CMainFrame::OnFileSaveAs()
{
    // With Ctrl held, only the reports selected in the list are saved. The session goes on working
    // on its present file, unlike after the full copy below.
    if (m_frame.m_bCtrlDown) {
        if (!ConfirmSaveSelected(m_prompts)) return;
        const std::string dest = ChooseFile(FileDialogKind::Save);
        if (dest.empty()) return;
        SaveSelectedReports(m_session.m_strSessionFile, dest, m_pView->SelectedReportRowTexts(), m_frame, m_prompts);
        return;
    }
    const std::string dest = ChooseFile(FileDialogKind::Save);
    if (dest.empty()) return;
    // Later comments and saves work on the copy.
    if (SaveSessionCopy(m_session.m_strSessionFile, dest, m_prompts)) m_session.m_strSessionFile = dest;
}

// Empties the view and forgets the session file's path; the file itself is not touched. Resetting
// m_bFileOpened tells the command rules' state that no opened file is left.
void CMainFrame::OnFileClose()
{
    m_pView->ClearAll();
    m_session.m_strSessionFile.clear();
    m_frame.m_nDisplayMode = 0;
    m_pView->SetGraphFollowsResize(false);
    m_pView->OnUpdate();
    SetTitle("Sonara4");
    m_report.rows.clear();
    m_frame.m_bFileOpened = false;
}

void CMainFrame::OnClear()
{
    // A yes here means a copy is wanted first. Cancelling the file dialog or failing to write the
    // copy then abandons the whole command, so the data is not cleared unsaved.
    if (AskSaveBeforeClear(m_prompts)) {
        const std::string dest = ChooseFile(FileDialogKind::Save);
        if (dest.empty()) return;
        if (!SaveSessionCopy(m_session.m_strSessionFile, dest, m_prompts)) return;
    }
    m_frame.m_nDisplayMode = 0;
    m_pView->OnUpdate();
    m_pView->ClearAll();
    ClearSession(m_session);
    // The offsets belong to the file just dropped; used on the next file they would point at the
    // wrong places.
    m_index.Invalidate();
    // The data is gone, whatever its origin: a later download must not count as opened
    // from a file (Close is for opened files only).
    m_frame.m_bFileOpened = false;
    m_pView->SetGraphFollowsResize(false);
    SetTitle("Sonara4");
    m_report.rows.clear();
}

void CMainFrame::OnPrinterSetup()
{
    // The printer is created on first use and kept by the window, so the page settings made in the
    // dialog are still there the next time it opens.
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPageSetupDialog dialog(m_printer.get(), this);
    dialog.exec();
}

}  // namespace sonara4
