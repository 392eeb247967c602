// The "Instrument" menu of the main window: Connect, Disconnect, Download and Recover.
#include "app/qt/main_frame.h"
#include "link/connection.h"
#include "link/download_session.h"
#include "ui/qt/report_view.h"

namespace sonara4 {

void CMainFrame::OnConnect()
{
    m_connection->Connect();
}

void CMainFrame::OnDisconnect()
{
    m_connection->Disconnect();
}

void CMainFrame::OnDownload()
{
    m_download->StartDownload(kDownloadMode);
}

void CMainFrame::OnRecover()
{
    // Recovery runs the same routine as a download, in another mode and only after a yes.
    if (m_prompts.AskYesNo(DownloadSession::RecoverQuestion())) m_download->StartDownload(kRecoverMode);
}

// Takes the list, report and index from the finished download instead of reading the file again.
// The command rules are asked last, when the new state is in place.
void CMainFrame::OnDataLoaded()
{
    m_pView->SetReportList(m_download->ReportRows());
    m_report = m_download->TakeLoadedReport();
    m_index = m_download->TakeIndex();
    m_frame.m_nDisplayMode = 0;
    m_pView->ShowReport();
    m_pView->OnUpdate();
    UpdateCommandUI();
}

}  // namespace sonara4
