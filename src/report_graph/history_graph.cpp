#include "report_graph/history_graph.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "data/report.h"
#include "graph/graph_wnd.h"
#include "report_graph/report_graph_frame.h"

namespace sonara4 {

namespace {

// A block start breaks the line, and so does a line that is not a level.
bool IsBreakRow(const HistoryLevels& history, std::size_t row) { return !history.IsLevel(row); }

// The break mask's level at a row. The mask runs along the dip level and, beside a start row,
// climbs to the data level, so that it covers the two segments into and out of the dip. Row 1
// has no neighbour on the left inside the graph. A level that is no number on the axis (too
// many digits) gives no point: beside a start row on its left the mask has none there either,
// beside one on its right only the dip.
double MaskLevel(bool isBreak, bool breakBefore, bool breakAfter, double level, double dip)
{
    if (isBreak) return dip;
    if (breakBefore) return level;
    if (breakAfter && std::isfinite(level)) return level;
    return dip;
}

}  // namespace

float HistoryLabelFactor(const Report& report)
{
    const double step = report.header.timeStep;
    if (!(step > 0.0) || step > std::numeric_limits<float>::max()) return 1.0f;
    return static_cast<float>(step);
}

void BuildHistoryGraph(const Report& report, const ReportGraphOptions& options, CGraphWnd& graphs)
{
    const ReportGraphFrame frame = StartReportGraph(report, options, "sec", std::nullopt, graphs);
    const ReportGraphSlots& graphSlots = frame.graphSlots;
    const HistoryLevels& rows = report.history;
    const double dip = frame.BreakLevel();
    // Every row is one point of the data line and one of the mask, added in order of x.
    const std::size_t points = rows.size() > 1 ? rows.size() - 1 : 0;
    for (const int slot : {graphSlots.data, graphSlots.breakMask})
        if (CGraphProps* graph = graphs.GetGraph(slot)) graph->ReservePoints(points);
    // Each row is read once: the loop carries whether the rows before and after are start rows.
    bool breakBefore = false;
    bool isBreak = rows.size() > 1 && IsBreakRow(rows, 1);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const bool breakAfter = r + 1 < rows.size() && IsBreakRow(rows, r + 1);
        const double x = static_cast<double>(r - 1);
        const double level = isBreak ? dip : rows.LevelAt(r);
        graphs.AddPoint(graphSlots.data, x, level, true, -1);
        AddLimitPoints(frame, x, graphs);
        graphs.AddPoint(graphSlots.breakMask, x, MaskLevel(isBreak, breakBefore, breakAfter, level, dip), true, -1);
        breakBefore = isBreak;
        isBreak = breakAfter;
    }
    graphs.Fit(FIT_PAGE);
    graphs.SetLabelFactor(HistoryLabelFactor(report));
}

}  // namespace sonara4
