#include "report_graph/history_graph.h"

#include <cmath>
#include <limits>

#include "data/report.h"
#include "graph/graph_wnd.h"
#include "report_graph/report_graph_frame.h"

namespace sonara4 {

float HistoryLabelFactor(const Report& report)
{
    const double step = report.header.timeStep;
    if (!(step > 0.0) || step > std::numeric_limits<float>::max()) return 1.0f;
    return static_cast<float>(step);
}

void BuildHistoryGraph(const Report& report, const ReportGraphOptions& options, CGraphWnd& graphs)
{
    const ReportGraphFrame frame = StartReportGraph(report, options, "sec", std::nullopt, graphs);
    const int data = frame.graphSlots.data;
    const HistoryLevels& rows = report.history;
    // Every level row is one point of the data line, added in order of x. A row that is no
    // level (a block start, or a line that is not a level) gives no point and cuts the line
    // there, and so does a level that is no number on the axis: the graph shows only levels
    // the instrument measured and never joins the levels on either side of a missing one.
    if (CGraphProps* graph = graphs.GetGraph(data)) graph->ReservePoints(rows.size() > 1 ? rows.size() - 1 : 0);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const double x = static_cast<double>(r - 1);
        const double level = rows.LevelAt(r);
        if (rows.IsLevel(r) && std::isfinite(level))
            graphs.AddPoint(data, x, level, true, -1);
        else
            graphs.AddBreak(data, x, true);
        AddLimitPoints(frame, x, graphs);
    }
    graphs.Fit(FIT_PAGE);
    graphs.SetLabelFactor(HistoryLabelFactor(report));
}

}  // namespace sonara4
