// The main window's dock that holds the period panel beside the report view.
#include <algorithm>

#include <QtWidgets/QDockWidget>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include "gui/main_frame.h"
#include "gui/period_analysis.h"
#include "gui/period_panel.h"
#include "gui/report_view.h"

namespace sonara4 {

void CMainFrame::CreatePeriodAnalysis()
{
    m_pPeriods = std::make_unique<PeriodAnalysis>(m_document, *m_pView, m_prompts);
    addAction(m_pPeriods->UndoAction());
    addAction(m_pPeriods->RedoAction());
    connect(m_pPeriods.get(), &PeriodAnalysis::historyShown, this, &CMainFrame::UpdatePeriodDock);
    connect(m_pView, &CReportView::graphBuilt, this, &CMainFrame::UpdatePeriodDock);
}

// The dock and its panel are made the first time they are wanted, not at start-up: most
// sessions open a table first, and the first paint of the window does not wait for them.
QDockWidget* CMainFrame::PeriodDock()
{
    if (m_pPeriodDock) return m_pPeriodDock;
    m_pPeriodDock = new QDockWidget(this);
    m_pPeriodDock->setObjectName(QStringLiteral("periodDock"));
    m_pPeriodDock->setWindowTitle(tr("Period"));
    m_pPeriodDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                               QDockWidget::DockWidgetClosable);
    auto* panel = new PeriodPanel;
    // Scrolls rather than clips when the window is small or the text large.
    auto* scroll = new QScrollArea(m_pPeriodDock);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(panel);
    m_pPeriodDock->setWidget(scroll);
    addDockWidget(Qt::RightDockWidgetArea, m_pPeriodDock);
    m_pPeriodDock->hide();
    m_pPeriods->AttachPanel(*panel);
    return m_pPeriodDock;
}

// The panel comes with a history graph and goes with it (a table or a chart leaves the view
// its whole width); closed by the user, it stays closed until the next history graph.
void CMainFrame::UpdatePeriodDock()
{
    const bool wanted = m_pPeriods->HasHistory() && m_pView->DisplayMode() == 1 &&
                        m_pView->CurrentGraphStyle() == ReportGraphStyle::HistoryGraph;
    if (wanted) PeriodDock();
    m_pPeriods->SetPanelShown(wanted);
    if (wanted == m_bPeriodDockWanted) return;
    m_bPeriodDockWanted = wanted;
    m_pPeriodDock->setVisible(wanted);
    if (!wanted) return;
    // As wide as its numbers, but never more than two fifths of the window: in a small window
    // the panel scrolls and the graph keeps its room.
    auto* scroll = static_cast<QScrollArea*>(m_pPeriodDock->widget());
    const int fit = scroll->widget()->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width();
    resizeDocks({m_pPeriodDock}, {std::min(fit, width() * 2 / 5)}, Qt::Horizontal);
}

}  // namespace sonara4
