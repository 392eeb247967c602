/*
 * Pairs names and titles with fixed colours to make legend entries, channels first and then the
 * limit and range lines. A channel comes from the name list alone, while a line must be found in
 * the graph window under its shown title.
 */
#include "report_graph/report_graph_legend.h"

#include <iterator>
#include <utility>

#include "graph/graph_wnd.h"
#include "report_graph/report_graph_frame.h"

namespace sonara4 {

std::vector<GraphLegendEntry> PrintedLegendEntries(const CGraphWnd& graphs, const std::vector<std::string>& channelNames)
{
    static constexpr GraphColor kChannelColors[] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {255, 255, 0}, {0, 255, 255}};
    std::vector<GraphLegendEntry> entries;
    // Names after the fifth get no entry, as there is no colour for them.
    for (std::size_t i = 0; i < channelNames.size() && i < std::size(kChannelColors); ++i)
        entries.push_back({"CH" + std::to_string(i + 1) + ": " + channelNames[i], kChannelColors[i]});
    const std::pair<const char*, GraphColor> lines[] = {
        {kUpperLimitTitle, kUpperLimitColor}, {kLowerLimitTitle, kLowerLimitColor}, {kMeasuringRangeTitle, kRangeLineColor}};
    for (const auto& [title, color] : lines)
        if (const std::string shown = ShownGraphTitle(title); DrawsLineTitled(graphs, shown)) entries.push_back({shown, color});
    return entries;
}

}  // namespace sonara4
