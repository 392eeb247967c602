// The session-file commands of the main window: Open, Save as, Close and Clear.
#include <QtPrintSupport/QPageSetupDialog>
#include <QtPrintSupport/QPrinter>

#include "gui/main_frame.h"
#include "data/session_file_commands.h"
#include "gui/report_view.h"

namespace sonara4 {

void CMainFrame::OnFileOpen()
{
    const std::string path = ChooseFile(FileDialogKind::Open);
    if (!path.empty()) OpenFile(path);
}

void CMainFrame::OpenFile(const std::string& path)
{
    const OpenedSession opened = m_document.Open(path);
    if (opened.status != OpenStatus::Opened) return;
    m_frame.m_bReportChanged = true;
    m_frame.m_nDisplayMode = 0;
    SetTitle(opened.windowTitle);
}

void CMainFrame::OnFileSaveAs()
{
    if (m_frame.m_bCtrlDown) {
        m_frame.m_bCtrlDown = false;
        if (!ConfirmSaveSelected(m_prompts)) return;
        const std::string dest = ChooseFile(FileDialogKind::Save);
        if (dest.empty()) return;
        m_document.SaveSelected(dest, m_pView->SelectedReportRowTexts());
        return;
    }
    const std::string dest = ChooseFile(FileDialogKind::Save);
    if (dest.empty()) return;
    m_document.SaveAs(dest);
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
    }
    UnloadSession();
}

void CMainFrame::UnloadSession()
{
    m_frame.m_nDisplayMode = 0;
    m_pView->SetGraphFollowsResize(false);
    m_document.Clear();
    m_pView->OnUpdate();
    SetTitle("Sonara4");
}

void CMainFrame::OnPrinterSetup()
{
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPageSetupDialog dialog(m_printer.get(), this);
    dialog.exec();
}

}  // namespace sonara4
