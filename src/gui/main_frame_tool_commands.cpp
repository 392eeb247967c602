// The "View", "Tool", "Option" and "?" menus of the main window.
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>

#include "app/command_ids.h"
#include "gui/main_frame.h"
#include "gui/period_analysis.h"
#include "data/report_parsers.h"
#include "gui/dialogs/port_setup_dialog.h"
#include "gui/dialogs/about_dialog.h"
#include "gui/dialogs/edit_comments_dialog.h"
#include "gui/dialogs/handbook_window.h"
#include "gui/dialogs/licence_dialog.h"
#include "gui/report_view.h"
#include "gui/dialogs/set_limit_dialog.h"
#include "gui/dark_theme.h"
#include "app/dark_theme_setting.h"
#include "app/settings_files.h"

namespace sonara4 {

void CMainFrame::OnHistoryTable()
{
    ShowTable(kHistoryTable);
}

void CMainFrame::OnStatisticTable()
{
    ShowTable(kStatisticsTable);
}

void CMainFrame::OnSpectrumTable()
{
    ShowTable(kHeaderOnly);
}

void CMainFrame::ShowTable(int tableMode)
{
    m_pView->SetDisplayMode(0);
    m_document.Show(m_document.CurrentReport(), tableMode);
    UpdateView();
}

void CMainFrame::OnViewToolbar()
{
    m_pToolBar->setVisible(Action(ID_VIEW_TOOLBAR)->isChecked());
}

void CMainFrame::OnViewStatusBar()
{
    statusBar()->setVisible(Action(ID_VIEW_STATUS_BAR)->isChecked());
}

void CMainFrame::OnCopyToClipboard()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_pView->DisplayMode() == 0) {
        QApplication::clipboard()->setText(QString::fromStdString(m_pView->TableText()));
    } else {
        // Graph mode: a picture of the graph window or of the bar chart; nothing for a
        // report without a graph.
        // A history's picture carries the period panel's numbers as its text.
        const QImage picture = m_pView->GraphPicture();
        if (!picture.isNull()) {
            auto* data = new QMimeData;
            data->setImageData(picture);
            if (m_pPeriods->HasHistory() && IsLineGraph(m_pView->CurrentGraphStyle()))
                data->setText(QString::fromStdString(m_pPeriods->NumbersText()));
            QApplication::clipboard()->setMimeData(data);
        }
    }
    QApplication::restoreOverrideCursor();
}

void CMainFrame::OnSetLimit()
{
    std::vector<std::string> names;
    if (m_session.m_pInstrument)
        for (int c = 0; c < m_session.m_pInstrument->GetChannelCount(); ++c)
            names.push_back(m_session.m_pInstrument->GetChannelName(c));
    CSetLimitDlg dialog(m_session.m_lowerLimits, m_session.m_upperLimits, names, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Limits just set are shown at once ("View Limit" turns on); with none left there is
    // nothing to show.
    if (m_session.AnyLimitSet()) m_session.m_bLimitsShown = true;
    if (!m_session.m_bLimitsShown) return;
    // The table marks the rows outside the new limits; the graph is built again, so that
    // its limit lines show them.
    m_pView->LimitsChanged();
    if (m_pView->DisplayMode() == 0) m_document.Reload();
    else UpdateView();
}

void CMainFrame::OnViewLimit()
{
    m_session.m_bLimitsShown = !m_session.m_bLimitsShown;
    m_pView->LimitsChanged();
    if (m_pView->DisplayMode() == 0) m_document.Reload();
    else UpdateView();
}

void CMainFrame::OnComments()
{
    CViewEditCommentsDlg dialog(m_document, this);
    dialog.exec();
}

void CMainFrame::OnPortSettings()
{
    CPortSetupDlg dialog(m_session.m_port, m_session.m_strWorkDir, m_prompts, this);
    dialog.exec();
}

// Option > Dark theme: applied at once to every window and remembered for the next start.
void CMainFrame::OnDarkTheme()
{
    m_bDarkTheme = Action(ID_DARK_THEME)->isChecked();
    ApplyDarkTheme(m_bDarkTheme);
    ShowPromptLine();  // its warning colour follows the theme
    WriteDarkTheme(m_session.m_strWorkDir + kSettingsFileName, m_bDarkTheme);
}

void CMainFrame::OnAbout()
{
    const QString program = m_session.m_revision == Revision::New ? QStringLiteral("Sonara4_N")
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
    if (!m_pHandbook) m_pHandbook = new CManualeDlg(m_session.m_strWorkDir, m_session.m_strHandbook, this);
    m_pHandbook->show();
    m_pHandbook->raise();
    m_pHandbook->activateWindow();
}

void CMainFrame::OnNewDocument()
{
    m_pView->OnInitialUpdate();
    UpdateCommandUI();
}

}  // namespace sonara4
