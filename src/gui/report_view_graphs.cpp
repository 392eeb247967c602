// The form view in graph mode: the graph window of a Leq history or a reverberation decay,
// and the bar chart of a statistics table or a spectrum, in the table's place.
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QTableView>

#include "data/point_readout.h"
#include "graph/graph_wnd.h"
#include "graph/qt/graph_painter.h"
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
    return GraphStyleOf(m_document.CurrentProgram(), m_document.LeqView(), m_session.m_revision);
}

void CReportView::OnUpdate()
{
    // Single data has no graph: whatever the mode, its table stays.
    if (m_nDisplayMode == 0 || CurrentKind() == ReportKind::SingleData) {
        m_table->show();
        if (m_pGraphWnd) m_pGraphWnd->hide();
        m_chart->hide();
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
        m_chart->show();
        m_chart->raise();
        m_table->hide();
        return;
    }
    // A line graph is built again whenever its report changed since it was built.
    if (!m_bGraphsFed || !m_pGraphWnd) {
        m_bGraphsFed = true;
        BuildGraph(style);
    }
    m_pGraphWnd->show();
    m_pGraphWnd->raise();
    m_chart->hide();
    m_table->hide();
}

void CReportView::BuildGraph(ReportGraphStyle style)
{
    DestroyGraph();
    m_graphModel = std::make_unique<CGraphWnd>(kReportGraphCapacity);
    ReportGraphOptions options;
    options.revision = m_session.m_revision;
    options.limitsShown = m_session.m_bLimitsShown;
    if (!m_session.m_upperLimits.empty()) options.upperLimit = m_session.m_upperLimits.front();
    if (!m_session.m_lowerLimits.empty()) options.lowerLimit = m_session.m_lowerLimits.front();
    m_session.m_nLastStartRow = 0;
    BuildReportGraph(style, m_document.ShownReport(), options, *m_graphModel);
    // The zoom steps are counted in the main window's counter, so they survive rebuilds
    // until "Zoom -".
    m_graphModel->UseZoomCounter(&m_frame.m_nZoomCount);
    // The tooltip names the level and time of the point under the pointer.
    m_graphModel->SetPointReadoutFilter([this](std::string& readout) {
        FormatPointReadout(readout, m_document.CurrentProgram(), m_session.m_revision, m_document.ShownReport(),
                           m_session.m_nLastStartRow);
    });
    m_pGraphWnd = new GraphWindow(*m_graphModel, this);
    m_pGraphWnd->setObjectName(QStringLiteral("graphWindow"));
    m_pGraphWnd->setWindowTitle(QStringLiteral("Graph Window"));
    m_bGraphFollowsResize = true;
    PlaceGraphs();
}

void CReportView::FeedChart(ReportGraphStyle style)
{
    ChartModel chart = m_chart->Model();
    FeedReportChart(style, m_document.ShownReport(), m_session.m_revision, chart);
    m_chart->SetModel(std::move(chart));
}

void CReportView::DestroyGraph()
{
    // The window goes first: it observes the model.
    delete m_pGraphWnd;
    m_pGraphWnd = nullptr;
    m_graphModel.reset();
    if (m_chart) {
        ChartModel empty = m_chart->Model();
        empty.RemoveAllItems();
        m_chart->SetModel(std::move(empty));
        m_chart->hide();
    }
}

void CReportView::PlaceGraphs()
{
    const QRect place = m_table->geometry();
    if (m_pGraphWnd && m_bGraphFollowsResize) m_pGraphWnd->setGeometry(place);
    m_chart->setGeometry(place);
}

QImage CReportView::GraphPicture() const
{
    const ReportGraphStyle style = CurrentGraphStyle();
    if (IsLineGraph(style) && m_pGraphWnd && m_graphModel) {
        QImage picture(m_pGraphWnd->size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        PaintGraphWindow(painter, picture.rect(), *m_graphModel);
        return picture;
    }
    if (IsBarChart(style) && m_chart->isVisible()) {
        const int scale = style == ReportGraphStyle::SpectrumChart ? kSpectrumCopyScale : kStatisticsCopyScale;
        return ChartClipboardPicture(m_chart->Model(), m_chart->size(), scale);
    }
    return {};
}

}  // namespace sonara4
