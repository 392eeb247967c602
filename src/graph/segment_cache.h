#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "graph/graph_polyline.h"
#include "graph/linear_scale.h"
#include "graph/points_collection.h"

namespace sonara4 {

// The aggregated lines of one graph (BuildAggregatedSegments) for one pixel mapping, kept
// until the graph's points or breaks change (CPointsCollection::Revision) or the mapping or
// the visible columns do. A repaint of an unchanged view (an expose, the pointer readout, a
// window moved away) then draws the kept lines instead of reading the points again. One
// cache serves one graph.
class AggregatedSegmentCache {
public:
    const std::vector<PixelSegment>& Segments(const CPointsCollection& graph, const LinearScale& xScale,
                                              const LinearScale& yScale, int clipLeft, int clipRight);

private:
    struct Key {
        std::uint64_t revision = 0;
        std::array<double, 4> x{}, y{};
        int clipLeft = 0, clipRight = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    std::optional<Key> m_key;
    std::vector<PixelSegment> m_segments;
};

}  // namespace sonara4
