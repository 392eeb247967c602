/*
 * Writes the PDF in two stages: the whole content is gathered first, then PrintToPdf gets a
 * callback that lays out the pages and paints them in order. The layout happens inside the
 * callback because fonts and metrics are measured on the device. A page is painted as body,
 * drawings and footer, and after that progress is told.
 */
#include "session_report/qt/session_report_pdf.h"

// The analysis headers name a member "slots", which Qt's headers turn into a keyword: they
// come before any Qt header.
#include "session_report/session_report_content.h"
#include "session_report/session_report_layout.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include "graph/graph_wnd.h"
#include "print/qt/graph_page_print.h"
#include "print/qt/page_painter.h"
#include "report_graph/chart_model.h"
#include "report_graph/report_graph_choice.h"
#include "report_graph/report_graph_frame.h"

namespace sonara4 {
namespace {

// The report's graph or chart in its area, as the Print command draws its graph page; a
// report that gives none is said so in words.
void PaintDrawing(QPainter& painter, const PageFonts& fonts, const ReportSection& section, const ReportDrawing& drawing)
{
    // The layout sets the statistics flag just for sections whose statistics table is present,
    // which is what makes this dereference valid.
    const Report& report = drawing.statistics ? *section.statistics : section.report;
    const ReportGraphStyle style = GraphStyleOf(report.kind);
    const ReportGraphOptions options;
    CGraphWnd graphs(kReportGraphCapacity);
    ChartModel chart;
    GraphPageRequest request;
    // The graph is tried first and the chart when no graph is built. The request points at these
    // locals, so they must live until the page is painted.
    if (BuildReportGraph(style, report, options, graphs)) request.graphs = &graphs;
    else if (FeedReportChart(style, report, chart)) request.chart = &chart;
    request.startDate = report.startDate;
    request.timeStep = report.timeStep;
    request.channelNames = {"CH1"};
    const PageRect& area = drawing.area;
    painter.save();
    // The graph page is given a size but no position, so the origin moves to the area's corner: an
    // area from 100 to 1100 across is passed as 1000 wide.
    painter.translate(area.left, area.top);
    const bool drawn = PaintReportGraphPage(painter, GraphPrinterPage{area.right - area.left, area.bottom - area.top, false},
                                            drawing.title, request);
    painter.restore();
    // Comes after the restore, because this text uses page coordinates and would otherwise be
    // shifted by the area's corner twice.
    if (!drawn)
        PaintPageItems(painter, fonts,
                       {{PageItem::Text, {area.left + kPageMargin, area.top, area.right - kPageMargin, area.top + 200},
                         drawing.title + ": the report holds nothing to draw", PrintAlign::Left, PageFont::Body, 1}});
}

}  // namespace

bool WriteSessionReportPdf(const std::string& sessionPath, const std::string& pdfPath,
                           const SessionReportOptions& options, const PrintProgress& progress, IUserPrompts& prompts,
                           std::string& error)
{
    // Cleared first so that a failed gathering returns with an empty error, which tells the caller
    // that prompts has had the message.
    error.clear();
    SessionReportContent content;
    if (!GatherSessionReport(sessionPath, options.revision, content, prompts)) return false;
    const std::string title = "Session Report - " + content.overview.fileName;
    return PrintToPdf(
        pdfPath, options.pdf, title,
        [&](QPainter& painter, QPagedPaintDevice& device) {
            const PageFonts fonts = MakePageFonts(device);
            const PageMetrics metrics = MeasurePage(device, fonts);
            const SessionReportLayout layout = LayoutSessionReport(content, metrics, options.withTables);
            const int total = static_cast<int>(layout.pages.size());
            const std::string date = FooterTimeText(options.time);
            for (int p = 0; p < total; ++p) {
                // The device starts on its first page, so a report of three pages asks for a new
                // one twice.
                if (p > 0 && !device.newPage()) return PrintOutcome::Failed;
                const SessionReportPage& page = layout.pages[static_cast<std::size_t>(p)];
                // Table pages hold a slice and no items of their own; their items are made here,
                // one page at a time.
                PaintPageItems(painter, fonts, page.table ? TablePageItems(layout, *page.table, metrics) : page.items);
                for (const ReportDrawing& drawing : page.drawings)
                    PaintDrawing(painter, fonts, *content.reports[drawing.report], drawing);
                PaintPageItems(painter, fonts, SessionReportFooter(metrics, p + 1, total, content.overview.fileName, date));
                // Told after the last page too, so a refusal there still cancels the whole file.
                // Without a callback the run cannot be cancelled.
                if (progress && !progress(p + 1, total)) return PrintOutcome::Cancelled;
            }
            return PrintOutcome::Printed;
        },
        error);
}

}  // namespace sonara4
