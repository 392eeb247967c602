#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "data/report_dumps.h"
#include "graph/graph_wnd.h"
#include "report_graph/report_graph_options.h"

namespace sonara4::testing {

// The options of a graph on the samples axis (x counts the table's rows), without limits.
inline const ReportGraphOptions kSamplesAxis{false, "", "", TimeAxis::Samples};

// The points of a graph slot as (x, y) pairs.
inline std::vector<std::pair<double, double>> PointsOf(const CGraphWnd& graphs, int slot)
{
    std::vector<std::pair<double, double>> points;
    if (const CGraphProps* g = graphs.GetGraph(slot))
        for (const GraphPoint& p : g->Points()) points.emplace_back(p.x, p.y);
    return points;
}

// Whether every point and range end of the model is a number, no point lies left of x 0 and
// both ranges have a width: what any report, however odd, must leave behind.
inline bool AllFinite(const CGraphWnd& graphs)
{
    const AxisRanges& r = graphs.Ranges();
    bool finite = std::isfinite(r.xFrom) && std::isfinite(r.xTo) && std::isfinite(r.yFrom) && std::isfinite(r.yTo);
    for (int slot = 0; slot < graphs.GetCapacity(); ++slot)
        for (const auto& [x, y] : PointsOf(graphs, slot)) finite = finite && std::isfinite(x) && std::isfinite(y) && x >= 0;
    return finite && r.xFrom < r.xTo && r.yFrom < r.yTo;
}

}  // namespace sonara4::testing
