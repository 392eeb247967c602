/*
 * Hands out a graph's aggregated line segments, rebuilding them only when the revision, a scale
 * mapping or a clip column differs from the last build.
 */
#include "graph/segment_cache.h"

namespace sonara4 {

namespace {

std::array<double, 4> MappingOf(const LinearScale& scale)
{
    return {scale.pixelFrom, scale.pixelTo, scale.valueFrom, scale.valueTo};
}

}  // namespace

const std::vector<PixelSegment>& AggregatedSegmentCache::Segments(const CPointsCollection& graph,
                                                                  const LinearScale& xScale,
                                                                  const LinearScale& yScale, int clipLeft,
                                                                  int clipRight)
{
    const Key key{graph.Revision(), MappingOf(xScale), MappingOf(yScale), clipLeft, clipRight};
    // An empty m_key equals no key, so the first call builds.
    if (m_key != key) {
        BuildAggregatedSegments(graph, xScale, yScale, clipLeft, clipRight, m_segments);
        m_key = key;
    }
    // A reference to the member: the next rebuild changes its contents.
    return m_segments;
}

}  // namespace sonara4
