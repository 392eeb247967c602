#include "print/qt/graph_page_print.h"

#include <QtCore/QRect>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QPageLayout>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "graph/graph_wnd.h"
#include "graph/qt/graph_legend_painter.h"
#include "graph/qt/graph_painter.h"
#include "report_graph/chart_model.h"
#include "report_graph/qt/chart_painter.h"
#include "report_graph/report_graph_legend.h"

namespace sonara4 {
namespace {

// Font heights of the graph page, in device units of the printer.
constexpr int kTitleFontHeight = 94;
constexpr int kInfoFontHeight = 64;
// Left margin of the printed chart.
constexpr int kChartPrintMargin = 60;

// Where the parts of a graph page go, for a page extent of W x L on a printer whose
// printable area is R pixels wide.
struct GraphPageLayout {
    QPoint title;
    QPoint startDate;
    QPoint step;
    QRect graph;
    int legendTop = 0;
    int legendLayout = 1;  // 1: a column (portrait), 2: a row (landscape)
};

int Share(int extent, double share) { return static_cast<int>(extent * share); }

// Edges given as left, top, right, bottom (right and bottom exclusive).
QRect FromEdges(int left, int top, std::int64_t right, std::int64_t bottom)
{
    return QRect(left, top, static_cast<int>(right - left), static_cast<int>(bottom - top));
}

GraphPageLayout LayoutGraphPage(int W, int L, int R, bool landscape)
{
    const std::int64_t width = W, length = L;
    GraphPageLayout layout;
    if (landscape) {
        layout.legendTop = Share(W, 0.6);
        layout.title = {Share(L, 0.07), Share(W, 0.04)};
        layout.startDate = {Share(L, 0.1), Share(W, 0.54)};
        layout.step = {Share(L, 0.6), Share(W, 0.54)};
        layout.graph = FromEdges(R / 20, R / 15, width - (R / 20) / 2, 4 * length * 2 / 11);
        layout.legendLayout = 2;
    } else {
        layout.legendTop = Share(L, 0.75);
        layout.title = {Share(L, 0.04), Share(W, 0.04)};
        layout.startDate = {Share(W, 0.05), Share(L, 0.7)};
        layout.step = {Share(W, 0.5), Share(L, 0.7)};
        layout.graph = FromEdges(R / 20, R / 12, width - R / 20, 2 * length / 3);
        layout.legendLayout = 1;
    }
    return layout;
}

QFont BoldSerif(int pixelHeight)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setWeight(QFont::Bold);
    font.setPixelSize(pixelHeight);
    return font;
}

// A text whose character cell has its top left corner at `at`, as printed texts are placed.
void DrawTextAt(QPainter& painter, QPoint at, const QString& text)
{
    painter.drawText(at.x(), at.y() + QFontMetrics(painter.font(), painter.device()).ascent(), text);
}

// On a page of other proportions than the ones the places are made for, the parts would
// run into each other. The information line goes below the graph and the legend below that
// line where they would meet; a legend that would then leave the page is moved up, and the
// information line and the graph's bottom with it.
void KeepPartsApart(GraphPageLayout& layout, int pageLength, int legendHeight, int infoHeight)
{
    const int gap = kInfoFontHeight / 4;
    int graphBottom = layout.graph.top() + layout.graph.height();
    int infoTop = std::max(layout.startDate.y(), graphBottom + gap);
    layout.legendTop = std::max(layout.legendTop, infoTop + infoHeight + gap);
    if (layout.legendTop + legendHeight > pageLength) {
        layout.legendTop = pageLength - legendHeight;
        infoTop = std::min(infoTop, layout.legendTop - gap - infoHeight);
        graphBottom = std::min(graphBottom, infoTop - gap);
    }
    layout.startDate.setY(infoTop);
    layout.step.setY(infoTop);
    layout.graph.setHeight(graphBottom - layout.graph.top());
}

void PaintGraphPage(QPainter& painter, const GraphExtent& extent, int printerWidth, bool landscape,
                    const std::string& title, const GraphPageRequest& request)
{
    GraphPageLayout layout = LayoutGraphPage(extent.width, extent.length, printerWidth, landscape);
    const std::vector<GraphLegendEntry> legend = PrintedLegendEntries(*request.graphs, request.channelNames);
    const auto legendHeight = [&](int legendLayout) {
        return PrintedLegendHeight(painter.device(), extent.length, extent.width, legendLayout, legend);
    };
    // A row that has to go on below on a narrow page takes more room than a column.
    if (layout.legendLayout == 2 && legendHeight(2) > legendHeight(1)) layout.legendLayout = 1;
    KeepPartsApart(layout, extent.length, legendHeight(layout.legendLayout),
                   QFontMetrics(BoldSerif(kInfoFontHeight), painter.device()).height());
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setFont(BoldSerif(kTitleFontHeight));
    DrawTextAt(painter, layout.title, QString::fromStdString(title));
    painter.setFont(BoldSerif(kInfoFontHeight));
    const QString startDate = QStringLiteral("Start Date: %1").arg(QString::fromStdString(request.startDate));
    DrawTextAt(painter, layout.startDate, startDate);
    // At a resolution below the one the layout is made for, the start date can run into the
    // step's place: the step then follows it after a space.
    QPoint step = layout.step;
    if (step.y() == layout.startDate.y()) {
        const QFontMetrics metrics(painter.font(), painter.device());
        step.setX(std::max(step.x(), layout.startDate.x() + metrics.horizontalAdvance(startDate + QStringLiteral("  "))));
    }
    DrawTextAt(painter, step, QStringLiteral("Step: %1").arg(QString::fromStdString(request.timeStep)));
    painter.restore();
    // A custom page narrower or shorter than the printer's margins leaves no room for the graph.
    if (layout.graph.width() > 0 && layout.graph.height() > 0) PaintGraphWindow(painter, layout.graph, *request.graphs);
    PaintPrintedLegend(painter, 0, layout.legendTop, extent.length, extent.width, layout.legendLayout, legend);
}

void PaintChartPage(QPainter& painter, const GraphExtent& extent, const std::string& title, const ChartModel& shown)
{
    ChartModel chart = shown;
    chart.printMargin = kChartPrintMargin;
    PrintChart(painter, chart, extent.length, extent.width, title);
}

}  // namespace

GraphPrinterPage PrinterPageOf(QPrinter& printer)
{
    return {printer.width(), printer.height(), printer.pageLayout().orientation() == QPageLayout::Landscape};
}

bool PaintReportGraphPage(QPainter& painter, const GraphPrinterPage& page, const std::string& title,
                          const GraphPageRequest& request)
{
    if (request.graphs == nullptr && request.chart == nullptr) return false;
    const GraphExtent extent = GraphPageExtent(request.size, page.areaWidth, page.areaLength);
    if (extent.width <= 0 || extent.length <= 0) return false;
    if (request.graphs != nullptr)
        PaintGraphPage(painter, extent, page.areaWidth, page.landscape, title, request);
    else
        PaintChartPage(painter, extent, title, *request.chart);
    return true;
}

bool PaintReportGraphPage(QPainter& painter, QPrinter& printer, const std::string& title,
                          const GraphPageRequest& request)
{
    return PaintReportGraphPage(painter, PrinterPageOf(printer), title, request);
}

}  // namespace sonara4
