// The form view in graph mode: the graph window of a Leq history or a reverberation decay,
// and the bar chart of a statistics table or a spectrum, in the table's place.
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QTableView>

#include "data/point_readout.h"
#include "graph/graph_wnd.h"
#include "graph/qt/graph_legend_painter.h"
#include "graph/qt/graph_window.h"
#include "gui/report_view.h"
#include "report_graph/qt/chart_painter.h"
#include "report_graph/report_graph_frame.h"
#include "report_graph/qt/chart_window.h"

namespace sonara4 {
namespace {

// Pixels per value unit of the clipboard picture of a chart.
constexpr int kStatisticsCopyScale = 3;
constexpr int kSpectrumCopyScale = 6;

}  // namespace

ReportGraphStyle CReportView::CurrentGraphStyle() const
{
    return GraphStyleOf(m_document.ShownReport().kind);
}

void CReportView::OnUpdate()
{
    // Single data has no graph: whatever the mode, its table stays.
    if (m_nDisplayMode == 0 || CurrentKind() == ReportKind::SingleData) {
        m_pTable->show();
        if (m_pGraphWnd) m_pGraphWnd->hide();
        m_pChart->hide();
        return;
    }
    const ReportGraphStyle style = CurrentGraphStyle();
    if (style == ReportGraphStyle::None) return;
    PlaceGraphs();
    if (IsBarChart(style)) {
        if (m_pGraphWnd) m_pGraphWnd->hide();
        if (!m_bGraphsFed) {
            m_bGraphsFed = true;
            FeedChart(style);
        }
        m_pChart->show();
        m_pChart->raise();
        m_pTable->hide();
        return;
    }
    // A line graph is built again whenever its report changed since it was built.
    if (!m_bGraphsFed || !m_pGraphWnd) {
        m_bGraphsFed = true;
        BuildGraph(style);
    }
    m_pGraphWnd->show();
    m_pGraphWnd->raise();
    m_pChart->hide();
    m_pTable->hide();
}

void CReportView::BuildGraph(ReportGraphStyle style)
{
    DestroyGraph();
    m_pGraphModel = std::make_unique<CGraphWnd>(kReportGraphCapacity);
    ReportGraphOptions options;
    options.limitsShown = m_session.m_bLimitsShown;
    if (!m_session.m_upperLimits.empty()) options.upperLimit = m_session.m_upperLimits.front();
    if (!m_session.m_lowerLimits.empty()) options.lowerLimit = m_session.m_lowerLimits.front();
    options.timeAxis = m_timeAxis;
    m_session.m_nLastStartRow = 0;
    BuildReportGraph(style, m_document.ShownReport(), options, *m_pGraphModel);
    // The zoom steps are counted in the main window's counter, so they survive rebuilds
    // until "Zoom -".
    m_pGraphModel->UseZoomCounter(&m_frame.m_nZoomCount);
    // The tooltip names the level and time of the point under the pointer, found on the
    // time axis the graph is shown on.
    m_pGraphModel->SetPointReadoutFilter([this](double x, double y, std::string& readout) {
        FormatPointReadout(readout, x, y, m_document.ShownReport(), m_session.m_nLastStartRow, ShownTimeAxis());
    });
    m_pGraphWnd = new GraphWindow(*m_pGraphModel, this);
    m_pGraphWnd->setObjectName(QStringLiteral("graphWindow"));
    m_pGraphWnd->setWindowTitle(tr("Graph Window"));
    m_bGraphFollowsResize = true;
    PlaceGraphs();
    emit graphBuilt();
}

void CReportView::FeedChart(ReportGraphStyle style)
{
    ChartModel chart = m_pChart->Model();
    FeedReportChart(style, m_document.ShownReport(), chart);
    m_pChart->SetModel(std::move(chart));
}

TimeAxis CReportView::ShownTimeAxis() const
{
    if (!m_pGraphModel) return m_timeAxis;
    const std::vector<std::string>& names = m_pGraphModel->XAxisChoices();
    const int choice = m_pGraphModel->CurrentXAxisChoice();
    if (choice < 0 || choice >= static_cast<int>(names.size())) return m_timeAxis;
    return ParseTimeAxis(names[static_cast<std::size_t>(choice)]).value_or(m_timeAxis);
}

void CReportView::DestroyGraph()
{
    m_timeAxis = ShownTimeAxis();
    // The window goes first: it observes the model.
    delete m_pGraphWnd;
    m_pGraphWnd = nullptr;
    m_pGraphModel.reset();
    if (m_pChart) {
        ChartModel empty = m_pChart->Model();
        empty.RemoveAllItems();
        m_pChart->SetModel(std::move(empty));
        m_pChart->hide();
    }
}

void CReportView::PlaceGraphs()
{
    const QRect place = m_pTable->geometry();
    if (m_pGraphWnd && m_bGraphFollowsResize) m_pGraphWnd->setGeometry(place);
    m_pChart->setGeometry(place);
}

QImage CReportView::GraphPicture() const
{
    const ReportGraphStyle style = CurrentGraphStyle();
    if (IsLineGraph(style) && m_pGraphWnd && m_pGraphModel) {
        QImage picture(m_pGraphWnd->size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        PaintGraphWindowWithLegend(painter, picture.rect(), *m_pGraphModel);
        return picture;
    }
    if (IsBarChart(style) && m_pChart->isVisible()) {
        const int scale = style == ReportGraphStyle::SpectrumChart ? kSpectrumCopyScale : kStatisticsCopyScale;
        return ChartClipboardPicture(m_pChart->Model(), m_pChart->size(), scale);
    }
    return {};
}

}  // namespace sonara4
