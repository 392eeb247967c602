#include "report_graph/history_graph.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "base/numeric_value.h"
#include "data/report.h"
#include "graph/graph_wnd.h"
#include "report_graph/report_graph_frame.h"

namespace sonara4 {

namespace {

constexpr int kTimeStepColumn = 3;

bool IsBreakRow(std::string_view row) { return row.find("Start Date-Time") != std::string_view::npos; }

// The level a row shows in the graph: its value, or the break level for a start row.
double GraphLevel(std::string_view row, const ReportGraphFrame& frame)
{
    return IsBreakRow(row) ? frame.BreakLevel() : NumericValue(row);
}

}  // namespace

float HistoryLabelFactor(const Report& report)
{
    const double step = NumericValue(report.Parameter(kTimeStepColumn));
    if (!(step > 0.0) || step > std::numeric_limits<float>::max()) return 1.0f;
    return static_cast<float>(step);
}

void BuildHistoryGraph(const Report& report, const ReportGraphOptions& options, CGraphWnd& graphs)
{
    const ReportGraphFrame frame = StartReportGraph(report, options, "sec", std::nullopt, graphs);
    const ReportGraphSlots& graphSlots = frame.graphSlots;
    const ReportRows& rows = report.rows;
    const double dip = frame.BreakLevel();
    bool skipBaseline = false;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const double x = static_cast<double>(r - 1);
        const bool isBreak = IsBreakRow(rows[r]);
        graphs.AddPoint(graphSlots.data, x, isBreak ? dip : NumericValue(rows[r]), true, -1);
        AddLimitPoints(frame, x, graphs);

        // The mask runs along the dip level and, around a break, climbs to the data on both
        // sides, so that it covers the two segments into and out of the dip. A neighbour that
        // is itself a start row (or the report's first row) lies at the dip level too; row 1
        // has no neighbour on the left inside the graph.
        if (isBreak) {
            if (r > 1) graphs.AddPoint(graphSlots.breakMask, x - 1, GraphLevel(rows[r - 1], frame), true, -1);
            graphs.AddPoint(graphSlots.breakMask, x, dip, true, -1);
            if (r + 1 < rows.size()) graphs.AddPoint(graphSlots.breakMask, x + 1, GraphLevel(rows[r + 1], frame), true, -1);
            skipBaseline = true;
        } else if (skipBaseline) {
            skipBaseline = false;
        } else {
            graphs.AddPoint(graphSlots.breakMask, x, dip, true, -1);
        }
    }
    graphs.Fit(FIT_PAGE);
    graphs.SetLabelFactor(HistoryLabelFactor(report));
}

}  // namespace sonara4
