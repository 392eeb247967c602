/*
 * Builds a graph window's legend by walking its occupied slots; the title lookup searches that
 * same list, so a hidden, empty or untitled graph never counts as drawn.
 */
#include "graph/graph_legend.h"

#include <algorithm>

#include "graph/graph_wnd.h"

namespace sonara4 {

std::vector<GraphLegendEntry> GraphLegendEntries(const CGraphWnd& graphs)
{
    std::vector<GraphLegendEntry> entries;
    int slot = -1;
    for (const CGraphProps* g = graphs.GetFirstGraph(slot); g != nullptr; g = graphs.GetNextGraph(slot)) {
        if (!g->m_bVisible || g->GetPointCount() == 0 || g->m_strTitle.empty()) continue;
        GraphLegendEntry entry{g->m_strTitle, g->m_color, g->m_bColorChosen};
        // The comparison includes colorChosen, so two graphs merge only when text, colour and that
        // flag all match.
        if (std::find(entries.begin(), entries.end(), entry) == entries.end()) entries.push_back(std::move(entry));
    }
    return entries;
}

bool DrawsLineTitled(const CGraphWnd& graphs, const std::string& title)
{
    const std::vector<GraphLegendEntry> entries = GraphLegendEntries(graphs);
    return std::any_of(entries.begin(), entries.end(), [&](const GraphLegendEntry& e) { return e.text == title; });
}

}  // namespace sonara4
