// The session-file commands of the main window: Open, Save as, Close and Clear.
#include <QStatusBar>
#include <filesystem>
#include <utility>


#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTableView>

#include "gui/main_frame.h"
#include "base/translatable_text.h"
#include "gui/after_next_paint.h"
#include "app/recent_sessions.h"
#include "app/settings_files.h"
#include "data/session_file_commands.h"
#include "gui/report_view.h"
#include "print/qt/print_graph_size_dialog.h"
#include "data/report_kind.h"

namespace sonara4 {
namespace {

constexpr int kExportedMessageMs = 20000;

}  // namespace

void CMainFrame::OnFileOpen()
{
    const std::string path = ChooseFile(FileDialogKind::Open);
    if (!path.empty()) OpenFile(path);
}

bool CMainFrame::OpenFile(const std::string& path)
{
    const OpenedSession opened = m_document.Open(path);
    if (opened.status != OpenStatus::Opened) return false;
    SetTitle(opened.windowTitle);
    NoteRecentSessionSoon(opened.path);
    return true;
}

bool CMainFrame::CanOpenSessionFrom() const
{
    return !m_session.m_bDownloading && !m_session.m_bConnected;
}

bool CMainFrame::OpenSessionFrom(const std::string& path)
{
    if (!CanOpenSessionFrom()) return false;
    // The session loaded goes only for a file that Open will take; for any other, Open says
    // what is wrong and the session stays.
    const bool takes = std::filesystem::path(path).extension() == std::string(".") + kSessionExtension &&
                       !ReadSessionModel(path).empty();
    if (m_document.HasData() && takes) {
        if (!OfferToSaveDownload(UiText("Message", kSaveBeforeNewSessionQuestion))) return false;
        UnloadSession();
    }
    if (m_document.HasData()) {
        OpenSessionFile(path, m_prompts);  // says what is wrong; the loaded session stays
        return false;
    }
    const bool opened = OpenFile(path);
    UpdateCommandUI();
    return opened;
}

void CMainFrame::NoteRecentSession(const std::string& path)
{
    NoteWaitingRecentSession();
    RememberRecentSession(m_session.m_strWorkDir + kSettingsFileName, path);
}

void CMainFrame::NoteRecentSessionSoon(const std::string& path)
{
    NoteWaitingRecentSession();
    m_strWaitingRecentSession = path;
    RunAfterNextPaint(m_pView->ReportTable()->viewport(), this, [this] { NoteWaitingRecentSession(); });
}

void CMainFrame::NoteWaitingRecentSession()
{
    if (m_strWaitingRecentSession.empty()) return;
    RememberRecentSession(m_session.m_strWorkDir + kSettingsFileName, std::exchange(m_strWaitingRecentSession, {}));
}

void CMainFrame::OnFileSaveAs()
{
    // With reports chosen (one or more with Ctrl held, or several) the user is offered to
    // save only those, as the selection shows them; the answer No saves nothing.
    const int selected = m_pView->SelectedReportCount();
    if (selected > 0 && (m_pView->ReportsChosen() || selected > 1)) {
        if (!ConfirmSaveSelected(m_prompts)) return;
        OnFileSaveSelected();
        return;
    }
    const std::string dest = ChooseFile(FileDialogKind::Save);
    if (dest.empty()) return;
    // The title names the file that comments and saves now go to.
    if (m_document.SaveAs(dest)) {
        SetTitle("Sonara4 - " + m_document.Model() + "  " + std::filesystem::path(dest).stem().string());
        NoteRecentSession(dest);
    }
}

void CMainFrame::OnFileSaveSelected()
{
    const std::string dest = ChooseFile(FileDialogKind::Save);
    if (dest.empty()) return;
    if (m_document.SaveSelected(dest, m_pView->SelectedReportRowTexts())) NoteRecentSession(dest);
}

bool CMainFrame::OfferToSaveDownload(const std::string& question)
{
    if (!m_document.UnsavedDownload() || !m_prompts.AskYesNo(question)) return true;
    const std::string dest = ChooseFile(FileDialogKind::Save);
    if (dest.empty() || !m_document.SaveCopy(dest)) return false;
    NoteRecentSession(dest);
    return true;
}

void CMainFrame::OnFileClose()
{
    UnloadSession();
}

void CMainFrame::OnClear()
{
    if (AskSaveBeforeClear(m_prompts)) {
        const std::string dest = ChooseFile(FileDialogKind::Save);
        if (dest.empty()) return;
        if (!m_document.SaveCopy(dest)) return;
        NoteRecentSession(dest);
    }
    UnloadSession();
}

void CMainFrame::UnloadSession()
{
    // The view goes back to the table when the document tells it the session ended.
    m_pView->SetGraphFollowsResize(false);
    m_document.Clear();
    UpdateView();
    SetTitle("Sonara4");
}

void CMainFrame::OnPrinterSetup()
{
    m_printCommand.PrinterSetup(this);
}

void CMainFrame::OnFilePrint()
{
    std::string description;
    ReportPrintRequest request;
    request.report = &m_document.ShownReport();
    request.sessionPath = m_document.SessionFile();
    request.model = m_document.Model();
    request.reportNumber = m_document.CurrentReport();
    request.comments = m_document.ReadComments(description);
    request.graphMode = m_pView->DisplayMode() == 1;
    m_printCommand.Print(this, request);
}

void CMainFrame::OnPrintGraphSetting()
{
    EditPrintGraphSize(this, m_session.m_strWorkDir + "Sonara4.ini", m_prompts);
}

void CMainFrame::OnExportSessionReport()
{
    const std::string status =
        m_sessionReportCommand.Export(this, m_document.SessionFile(), m_session.m_revision, m_prompts);
    if (!status.empty()) statusBar()->showMessage(QString::fromStdString(status));
}

void CMainFrame::OnExportExcel()
{
    SpreadsheetExportRequest request;
    request.report = &m_document.ShownReport();
    request.sessionPath = m_document.SessionFile();
    request.reportNumber = m_document.CurrentReport();
    request.folder = m_session.m_strWorkDir;
    request.settingsPath = m_session.m_strWorkDir + kSettingsFileName;
    // Said for a while over the status line's own text, which comes back after it.
    if (const auto path = m_exportCommand.Export(this, request))
        statusBar()->showMessage(tr("Exported to %1").arg(QString::fromStdString(*path)), kExportedMessageMs);
}

}  // namespace sonara4
