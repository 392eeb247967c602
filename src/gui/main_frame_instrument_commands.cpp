// The "Instrument" menu of the main window: Connect, Disconnect, Download and Recover.
#include "gui/main_frame.h"
#include "base/translatable_text.h"
#include "link/connection.h"
#include "data/dump_frame.h"
#include "data/session_file_commands.h"
#include "link/download_session.h"
#include "gui/report_view.h"

namespace sonara4 {

void CMainFrame::OnConnect()
{
    // A fresh descriptor with empty limits for whatever instrument answers.
    m_session.ResetInstrument("SL4410");
    m_pConnection->Connect();
}

void CMainFrame::OnDisconnect()
{
    m_pConnection->Disconnect();
}

void CMainFrame::OnDownload()
{
    StartDownload(kDownloadMode);
}

void CMainFrame::OnRecover()
{
    if (m_prompts.AskYesNo(DownloadSession::RecoverQuestion())) StartDownload(kRecoverMode);
}

void CMainFrame::StartDownload(int mode)
{
    // The download replaces the working folder's session file: one not saved elsewhere is
    // offered to be saved first, as Clear does.
    if (!OfferToSaveDownload(UiText("Message", kSaveBeforeNewSessionQuestion))) return;
    m_pDownload->StartDownload(mode);
    // The download writes the working folder's session file: that is the session's now.
    if (m_session.m_bDownloading) m_document.BeginDownload(m_session.m_strWorkDir + kSessionFileName);
}

void CMainFrame::OnSessionFileWritten(const std::string& path)
{
    m_document.AdoptDownloadedFile(path);
    UpdateView();
}

void CMainFrame::OnDownloadFinished(const DownloadResult& result)
{
    // A download that wrote no file leaves the session without data.
    if (result.sessionFile.empty() && m_document.HasData()) m_document.ForgetFile();
    // A dump that ended before the instrument finished it (the line went, the user stopped
    // it, or the data stopped inside a report) leaves its last report cut short: say so
    // whenever that report is shown.
    if (result.incomplete) m_nIncompleteReport = m_document.ReportCount();
    ShowPromptLine();
    UpdateCommandUI();
}

}  // namespace sonara4
