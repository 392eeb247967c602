// The main window's dock that holds the period panel beside the report view.
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include "gui/main_frame.h"
#include "gui/period_analysis.h"
#include "gui/period_panel.h"
#include "gui/report_view.h"

namespace sonara4 {

void CMainFrame::CreatePeriodPanel()
{
    m_pPeriodDock = new QDockWidget(QStringLiteral("Period"), this);
    m_pPeriodDock->setObjectName(QStringLiteral("periodDock"));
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

    m_pPeriods = std::make_unique<PeriodAnalysis>(m_document, *m_pView, *panel, m_prompts);
    addAction(m_pPeriods->UndoAction());
    addAction(m_pPeriods->RedoAction());
    // The panel comes with a history and goes with it; closed by the user, it stays closed
    // until the next history is shown.
    connect(m_pPeriods.get(), &PeriodAnalysis::historyShown, this, [this, panel, scroll](bool shown) {
        m_pPeriodDock->setVisible(shown);
        if (shown)
            resizeDocks({m_pPeriodDock}, {panel->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width()},
                        Qt::Horizontal);
    });
}

}  // namespace sonara4
