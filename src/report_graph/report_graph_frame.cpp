/*
 * Prepares what a report's line graph needs around its measured curve: axis formats, view, flags,
 * graph slots and the measuring range lines. StartReportGraph runs first and returns the slots and
 * levels in a ReportGraphFrame; AddLimitPoints then needs that frame and the same graph model to
 * fill the limit lines. The data graph is created here but gets no points, which are left to the
 * caller.
 */
#include "report_graph/report_graph_frame.h"

#include <algorithm>

#include "base/numeric_value.h"
#include "base/translatable_text.h"
#include "data/report.h"
#include "graph/graph_wnd.h"

namespace sonara4 {

namespace {

// Each flag is changed on its own, as the plot area's initial flags are whatever the graph
// window model starts with.
void SetReportGraphFlags(CGraphWnd& graphs)
{
    graphs.SetGraphFlags(graphs.GetGraphFlags() | GF_AUTORANGE, true);
    graphs.SetGraphFlags(graphs.GetGraphFlags() | GF_TRACEMOUSE, true);
    graphs.SetGraphFlags(graphs.GetGraphFlags() & ~GF_GRID, true);
    graphs.SetGraphFlags(graphs.GetGraphFlags() & ~GF_POINTMARKS, true);
}

int AddReportGraph(CGraphWnd& graphs, GraphColor color, const std::string& title)
{
    return graphs.AddGraph(color, title, true, true, false);
}

}  // namespace

ReportGraphFrame StartReportGraph(const Report& report, const ReportGraphOptions& options, const ReportTimeAxis& axis,
                                  const std::optional<AxisRanges>& initialView, CGraphWnd& graphs)
{
    ReportGraphFrame frame;
    frame.range = report.header.range;

    graphs.SetAxisFormat(UiText("ReportGraph", "Time"), axis.unit, axis.precision, 1, true);
    graphs.SetAxisFormat(UiText("ReportGraph", "Channel"), "dB", 2, 0, true);
    if (initialView) graphs.SetAxisRange(initialView->xFrom, initialView->xTo, initialView->yFrom, initialView->yTo, true);
    SetReportGraphFlags(graphs);

    ReportGraphSlots& graphSlots = frame.graphSlots;
    graphSlots.data = AddReportGraph(graphs, kDataGraphColor, ShownGraphTitle(kDataGraphTitle));
    // Both range lines share a colour and title but are separate graphs, since in a single one a
    // segment would join the lower line to the upper.
    graphSlots.underflow = AddReportGraph(graphs, kRangeLineColor, ShownGraphTitle(kMeasuringRangeTitle));
    graphSlots.overflow = AddReportGraph(graphs, kRangeLineColor, ShownGraphTitle(kMeasuringRangeTitle));
    // The test is for empty text, not for the value, so an entered "0" still gets its line. A
    // limit that is hidden or empty adds no graph.
    if (options.limitsShown && !options.upperLimit.empty()) {
        graphSlots.upperLimit = AddReportGraph(graphs, kUpperLimitColor, ShownGraphTitle(kUpperLimitTitle));
        frame.upperLimit = NumericValue(options.upperLimit);
    }
    if (options.limitsShown && !options.lowerLimit.empty()) {
        graphSlots.lowerLimit = AddReportGraph(graphs, kLowerLimitColor, ShownGraphTitle(kLowerLimitTitle));
        frame.lowerLimit = NumericValue(options.lowerLimit);
    }

    // The levels are constant, so the two ends are enough: a range of 30 to 100 over x from 0 to
    // 60 gives (0, 30) and (60, 30) for one line, (0, 100) and (60, 100) for the other.
    for (const double x : {axis.firstX, axis.lastX}) {
        graphs.AddPoint(graphSlots.underflow, x, frame.range.lower, true, -1);
        graphs.AddPoint(graphSlots.overflow, x, frame.range.upper, true, -1);
    }
    return frame;
}

void AddLimitPoints(const ReportGraphFrame& frame, std::size_t count, const std::function<double(std::size_t)>& xAt,
                    CGraphWnd& graphs)
{
    // Gives a limit line one point per index, all at the same level: a count of 3 at 65 gives
    // (xAt(0), 65), (xAt(1), 65) and (xAt(2), 65). A negative slot means there is no such line.
    // With both limits present xAt runs twice over the indices, so it must return the same x each
    // time.
    const auto addLine = [&](int slot, double level) {
        if (slot < 0) return;
        std::vector<GraphPoint> points;
        points.reserve(count);
        for (std::size_t i = 0; i < count; ++i) points.push_back({xAt(i), level});
        graphs.AddPoints(slot, std::move(points), true);
    };
    addLine(frame.graphSlots.upperLimit, frame.upperLimit);
    addLine(frame.graphSlots.lowerLimit, frame.lowerLimit);
}

}  // namespace sonara4
