#pragma once

#include <string>
#include <vector>

#include "graph/graph_props.h"

namespace sonara4 {

class CGraphWnd;

// One line of a legend: the line's name and the colour it is drawn in (chosen by the user
// on the property sheet or not).
struct GraphLegendEntry {
    std::string text;
    GraphColor color;
    bool colorChosen = false;
    friend bool operator==(const GraphLegendEntry&, const GraphLegendEntry&) = default;
};

// The lines a graph window draws that have a name: every visible graph with a title and at
// least one point, in slot order. Graphs of the same title and colour (the two lines of a
// measuring range) make one entry. Untitled graphs (a mask in the background colour) are
// not listed.
std::vector<GraphLegendEntry> GraphLegendEntries(const CGraphWnd& graphs);

// Whether the graph window draws a line of that title.
bool DrawsLineTitled(const CGraphWnd& graphs, const std::string& title);

}  // namespace sonara4
