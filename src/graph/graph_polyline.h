#pragma once

#include <vector>

#include "graph/linear_scale.h"
#include "graph/points_collection.h"

namespace sonara4 {

struct PixelPoint {
    int x = 0, y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// One line to draw, end pixels included.
struct PixelSegment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The pixel polyline of one graph: its vertices, and where a break cuts it into pieces.
struct PixelPolyline {
    std::vector<PixelPoint> vertices;
    // Indices of the vertices that begin a new piece (ascending, never 0): no line leads
    // into them from the vertex before.
    std::vector<std::size_t> pieceStarts;
};

// Turns the points of one graph into the pixel polyline that is drawn for them.
//
// BuildExactPolyline maps every point (fractions dropped toward zero) and leaves out a point
// that falls on the same pixel as the last one kept: the line is drawn from each kept point
// to the next, and the point marks go on the kept points.
//
// BuildAggregatedSegments keeps, for every run of points in one pixel column, only the first,
// the lowest, the highest and the last (the M4 aggregation). Inside a column every segment of
// the exact polyline is vertical, so together they cover the column from its lowest to its
// highest pixel: one vertical line from the lowest to the highest point covers the same
// pixels. The lines between columns (from the last point of a run to the first of the next)
// are the same ones. Drawn with aliased 1-pixel lines, both give the same picture, while the
// aggregation draws at most two lines per column. For a sorted graph the column runs are
// found by a forward search over x and only the visible columns (plus one point on either
// side, for the lines that enter and leave the plot) are read.
//
// Both leave the line out across a break of a sorted graph (CPointsCollection::Breaks): the
// pieces are drawn apart, each end beside a break gets a dot (a line from the pixel to
// itself), so that a piece of a single point still shows, and no column run reaches over a
// break. The aggregation dots each pixel of a column once, however many pieces end there. The breaks of an unsorted graph are not read (it holds none).
//
// `clipLeft`..`clipRight` are the pixel columns that are visible.
void BuildExactPolyline(const std::vector<GraphPoint>& points, const std::vector<double>& breaks,
                        const LinearScale& xScale, const LinearScale& yScale, PixelPolyline& out);
// The inside of a sorted graph's column reads the store's y blocks (YBlocks) instead of every
// point, so a repaint of a long graph reads about one value in kYBlock.
void BuildAggregatedSegments(const CPointsCollection& graph, const LinearScale& xScale, const LinearScale& yScale,
                             int clipLeft, int clipRight, std::vector<PixelSegment>& out);
// The lines of a polyline: from each vertex to the next within a piece, and the dots at the
// ends beside each break.
void SegmentsOfPolyline(const PixelPolyline& polyline, std::vector<PixelSegment>& out);

// The vertices of the pieces of two or more vertices that are narrower than minWidth pixel
// columns (a short block far from the others on a long axis): the exact drawing marks them,
// so that such a piece shows as marks rather than as a sliver one pixel wide. A lone vertex
// keeps its dot.
std::vector<PixelPoint> NarrowPieceVertices(const PixelPolyline& polyline, int minWidth);

// The index range [first, last) of a sorted graph's points whose columns lie within
// clipLeft..clipRight, widened by one point on each side; the whole graph when the points are
// not sorted or the x scale runs right to left.
struct PointRange {
    std::size_t first = 0, last = 0;
};
PointRange VisiblePointRange(const std::vector<GraphPoint>& points, bool sortedByX, const LinearScale& xScale,
                             int clipLeft, int clipRight);

}  // namespace sonara4
