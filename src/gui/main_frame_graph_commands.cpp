// The graph commands of the main window: the three graph views and the two zoom commands. The table commands are with the other View commands.
#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtPrintSupport/QPrinter>

#include <utility>

#include "app/command_ids.h"
#include "graph/graph_props.h"
#include "graph/graph_wnd.h"
#include "graph/qt/graph_panel.h"
#include "graph/qt/graph_window.h"
#include "gui/main_frame.h"
#include "gui/period_analysis.h"
#include "gui/period_numbers_page.h"
#include "gui/report_view.h"
#include "print/qt/graph_page_print.h"
#include "report_graph/qt/chart_window.h"

namespace sonara4 {

void CMainFrame::OnShowGraph()
{
    m_pView->SetDisplayMode(1);
    UpdateView();
    UpdateCommandUI();
}

void CMainFrame::UpdateView()
{
    m_pView->OnUpdate();
    WatchGraphPanel();
    UpdatePeriodDock();
}

void CMainFrame::OnZoomIn()
{
    GraphWindow* window = m_pView->GraphWnd();
    if (!window) return;
    window->Panel()->ApplyZoom();
    m_pView->GraphModel()->CountZoomStep();
    UpdateCommandUI();
}

void CMainFrame::OnZoomOut()
{
    GraphWindow* window = m_pView->GraphWnd();
    if (!window) return;
    // The panel's own "Zoom -" fits the page, removes the zoom rectangle and resets the count.
    window->Panel()->Fit(FIT_PAGE);
    window->Panel()->CancelZoomRect();
    m_pView->GraphModel()->ResetZoomCount();
    UpdateCommandUI();
}

void CMainFrame::WireChartMenu()
{
    const std::pair<QAction*, int> items[] = {{m_pView->Chart()->CopyAction(), CopyToClipboardCommand(m_session.m_revision)},
                                              {m_pView->Chart()->PrintAction(), ID_FILE_PRINT}};
    for (const auto& [item, id] : items) {
        QAction* command = Action(id);
        connect(item, &QAction::triggered, command, &QAction::trigger);
        connect(command, &QAction::changed, item, [item, command] { item->setEnabled(command->isEnabled()); });
    }
}

void CMainFrame::WatchGraphPanel()
{
    // Drawing or removing a zoom rectangle, and the panel's own zoom keys, change what the
    // zoom commands offer: the commands are evaluated again after every such input.
    if (GraphWindow* window = m_pView->GraphWnd()) window->Panel()->installEventFilter(this);
}

bool CMainFrame::PrintGraphPage(QPainter& painter, QPrinter& printer, const std::string& title)
{
    GraphPageRequest request;
    const ReportGraphStyle style = m_pView->CurrentGraphStyle();
    if (IsLineGraph(style)) request.graphs = m_pView->GraphModel();
    else if (IsBarChart(style) && m_pView->Chart()->isVisible()) request.chart = &m_pView->Chart()->Model();
    const Report& report = m_document.ShownReport();
    request.startDate = report.startDate;
    request.timeStep = report.timeStep;
    if (m_session.m_pInstrument)
        for (int c = 0; c < m_session.m_pInstrument->GetChannelCount(); ++c)
            request.channelNames.push_back(m_session.m_pInstrument->GetChannelName(c));
    request.size = ReadPrintGraphSize(m_session.m_strWorkDir + "Sonara4.ini", m_prompts);
    const bool printed = PaintReportGraphPage(painter, printer, title, request);
    // The chart on the screen is drawn again after its page.
    if (request.chart) m_pView->Chart()->update();
    // A history's graph is followed by the numbers of the period panel.
    if (printed && request.graphs && m_pPeriods->HasHistory() && printer.newPage()) {
        const GraphPrinterPage page = PrinterPageOf(printer);
        PaintPeriodNumbersPage(painter, QRect(0, 0, page.areaWidth, page.areaLength), title,
                               m_pPeriods->NumbersText());
    }
    return printed;
}

GraphFacts CMainFrame::CurrentGraphFacts() const
{
    GraphFacts facts;
    GraphWindow* window = m_pView->GraphWnd();
    facts.windowExists = window != nullptr;
    facts.zoomRectActive = window && window->Panel()->IsZoomRectActive();
    facts.zoomCount = m_frame.m_nZoomCount;
    return facts;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
        if (GraphWindow* window = m_pView->GraphWnd(); window && watched == window->Panel()) {
            // Once the panel has handled the input (the filter sees it first); the panel
            // counts its zoom steps in the main window's counter.
            QTimer::singleShot(0, this, [this] { UpdateCommandUI(); });
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace sonara4
