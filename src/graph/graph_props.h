#pragma once

#include <cstdint>
#include <string>

#include "graph/points_collection.h"
#include "graph/segment_cache.h"

namespace sonara4 {

// A plain RGB colour (each component 0..255); the widgets turn it into pens and brushes.
struct GraphColor {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const GraphColor&, const GraphColor&) = default;
};

// One graph: its points plus how it is drawn.
//
// The drawing objects themselves (pen, brush) are made by the painter from m_color when it
// draws, so m_bOwnPens only records whether the graph was created as the owner of its pens;
// what is drawn is the same either way.
class CGraphProps : public CPointsCollection {
public:
    CGraphProps(GraphColor color, std::string title, bool visible, bool ownPens, int graphIndex,
                bool sorted, bool allowDuplicates);
    // A copy of the properties only: the copy's point store is empty, sorted, no duplicates.
    CGraphProps(const CGraphProps& other);
    CGraphProps& operator=(const CGraphProps&) = delete;
    virtual ~CGraphProps() = default;

    void SetColor(GraphColor color) { m_color = color; }
    // Takes the own-pens flag, colour, title, visibility and slot number of `other`.
    void CopyProperties(const CGraphProps& other);

    bool m_bOwnPens;
    GraphColor m_color;
    // The user chose m_color on the property sheet: the screen draws it as it is, never
    // adjusting it to the background (see DrawingInk::Series).
    bool m_bColorChosen = false;
    std::string m_strTitle;
    bool m_bVisible;
    // Slot of the graph in its CGraphWnd: -1 for graphs made by AddGraph, the slot on copies
    // made for the property sheet.
    int m_nGraphIndex;
    // The lines last drawn for this graph's points by the aggregating painter, for repaints of
    // the same view. A copy starts without them.
    mutable AggregatedSegmentCache m_drawnSegments;
};

}  // namespace sonara4
