#pragma once

#include <string>
#include <vector>

#include "graph/graph_legend.h"

namespace sonara4 {

class CGraphWnd;

// The entries of a report graph's printed legend: "CH<n>: <name>" per channel in the
// channel colours (blue, green, red, yellow, cyan; five at most), then "Upper Limit" and
// "Lower Limit" when the graph draws them, then the measuring range
// ("UnderFlow-OverFlow (measuring range)"): each line only when the graph draws it.
std::vector<GraphLegendEntry> PrintedLegendEntries(const CGraphWnd& graphs, const std::vector<std::string>& channelNames);

}  // namespace sonara4
