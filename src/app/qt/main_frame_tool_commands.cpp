// The "View", "Tool", "Option" and "?" menus of the main window.
#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>

#include "app/qt/main_frame.h"
#include "data/report_parsers.h"
#include "link/qt/dialogs/port_setup_dialog.h"
#include "ui/qt/about_dialog.h"
#include "ui/qt/edit_comments_dialog.h"
#include "ui/qt/handbook_window.h"
#include "ui/qt/licence_dialog.h"
#include "ui/qt/report_view.h"
#include "ui/qt/set_limit_dialog.h"

namespace sonara4 {

void CMainFrame::OnNotAvailable()
{
    m_prompts.ShowMessage("This command is not available in this version of Sonara4.", MessageIcon::Information);
}

void CMainFrame::OnHistoryTable()
{
    // m_nLeqView remembers which of the two tables was chosen last: 0 for history, 1 for
    // statistics. The limit commands pass it to LoadCurrentReport as the table mode to bring the
    // same table back.
    m_session.m_nLeqView = 0;
    m_frame.m_nDisplayMode = 0;
    m_frame.m_bReportChanged = true;
    LoadCurrentReport(kHistoryTable);
    m_pView->OnUpdate();
}

void CMainFrame::OnStatisticTable()
{
    m_session.m_nLeqView = 1;
    m_frame.m_nDisplayMode = 0;
    m_frame.m_bReportChanged = true;
    LoadCurrentReport(kStatisticsTable);
    m_pView->OnUpdate();
}

void CMainFrame::OnSpectrumTable()
{
    m_frame.m_nDisplayMode = 0;
    LoadCurrentReport(kHeaderOnly);
    m_pView->OnUpdate();
}

void CMainFrame::OnCopyToClipboard()
{
    // Only the table can be copied as text; in any other display mode the user gets the "not
    // available" message.
    if (m_frame.m_nDisplayMode != 0) {
        OnNotAvailable();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::clipboard()->setText(QString::fromStdString(m_pView->TableText()));
    // Qt keeps override cursors on a stack, so each set needs its own restore or the wait cursor
    // would stay.
    QApplication::restoreOverrideCursor();
}

void CMainFrame::OnSetLimit()
{
    // Stays empty when the session has no instrument; the dialog then gets no channel names.
    std::vector<std::string> names;
    if (m_session.m_pInstrument)
        for (int c = 0; c < m_session.m_pInstrument->GetChannelCount(); ++c)
            names.push_back(m_session.m_pInstrument->GetChannelName(c));
    CSetLimitDlg dialog(m_session.m_lowerLimits, m_session.m_upperLimits, names, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // New limits matter to the display only while limits are shown and the table is visible;
    // otherwise a reload would change nothing on screen.
    if (m_session.m_bLimitsShown && m_frame.m_nDisplayMode == 0) LoadCurrentReport(m_session.m_nLeqView);
}

void CMainFrame::OnViewLimit()
{
    // The switch is flipped before the reload, so the table is rebuilt under the new setting.
    m_session.m_bLimitsShown = !m_session.m_bLimitsShown;
    m_frame.m_bReportChanged = true;
    if (m_frame.m_nDisplayMode == 0) LoadCurrentReport(m_session.m_nLeqView);
}

void CMainFrame::OnComments()
{
    CViewEditCommentsDlg dialog(m_session.m_strSessionFile, m_session.m_strWorkDir, m_prompts, &m_index, this);
    dialog.exec();
}

void CMainFrame::OnPortSettings()
{
    CPortSetupDlg dialog(m_session.port, m_session.m_strWorkDir, m_prompts, this);
    dialog.exec();
}

void CMainFrame::OnAbout()
{
    const QString program = m_session.revision == Revision::New ? QStringLiteral("Sonara4_N")
                                                                : QStringLiteral("Sonara4_O");
    CAboutDlg dialog(program, QStringLiteral(SONARA4_VERSION), this);
    dialog.exec();
}

void CMainFrame::OnLicence()
{
    CSonara4_NLicense dialog(m_session.m_strWorkDir, this);
    dialog.exec();
}

void CMainFrame::OnHandbook()
{
    // The QPointer turns null by itself when the window is destroyed, so a new one is built only
    // then. Otherwise the existing window is reused, and raise and activateWindow bring it forward
    // if it lies behind others.
    if (!m_handbook) m_handbook = new CManualeDlg(m_session.m_strWorkDir, m_session.m_strHandbook, this);
    m_handbook->show();
    m_handbook->raise();
    m_handbook->activateWindow();
}

void CMainFrame::OnNewDocument()
{
    m_pView->OnInitialUpdate();
    // The view has just been reset, so the commands on offer are worked out again.
    UpdateCommandUI();
}

}  // namespace sonara4
