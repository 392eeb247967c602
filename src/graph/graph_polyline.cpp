#include "graph/graph_polyline.h"

#include <algorithm>
#include <cmath>

namespace sonara4 {

namespace {

void Append(std::vector<PixelPoint>& out, PixelPoint p)
{
    if (out.empty() || !(out.back() == p)) out.push_back(p);
}

bool ColumnsGrowWithX(const LinearScale& xScale)
{
    return xScale.pixelFrom != xScale.pixelTo && xScale.valuePerPixel > 0.0 && std::isfinite(xScale.valuePerPixel);
}

// First index in [from, to) whose column is greater than `column` (columns grow with index).
std::size_t EndOfColumn(const std::vector<GraphPoint>& points, const LinearScale& xScale, std::size_t from,
                        std::size_t to, int column)
{
    const auto it = std::partition_point(points.begin() + static_cast<std::ptrdiff_t>(from),
                                         points.begin() + static_cast<std::ptrdiff_t>(to),
                                         [&](const GraphPoint& p) { return xScale.ToPixelInt(p.x) <= column; });
    return static_cast<std::size_t>(it - points.begin());
}

// Emits the first, lowest, highest and last point of one column run, in the order they occur.
void EmitColumn(std::vector<PixelPoint>& out, int column, int firstY, int lowY, std::size_t lowAt, int highY,
                std::size_t highAt, int lastY)
{
    Append(out, {column, firstY});
    if (lowAt <= highAt) {
        Append(out, {column, lowY});
        Append(out, {column, highY});
    } else {
        Append(out, {column, highY});
        Append(out, {column, lowY});
    }
    Append(out, {column, lastY});
}

}  // namespace

void BuildExactPolyline(const std::vector<GraphPoint>& points, const LinearScale& xScale, const LinearScale& yScale,
                        std::vector<PixelPoint>& out)
{
    out.clear();
    for (const GraphPoint& p : points) Append(out, {xScale.ToPixelInt(p.x), yScale.ToPixelInt(p.y)});
}

PointRange VisiblePointRange(const std::vector<GraphPoint>& points, bool sortedByX, const LinearScale& xScale,
                             int clipLeft, int clipRight)
{
    if (!sortedByX || !ColumnsGrowWithX(xScale)) return {0, points.size()};
    const auto column = [&](const GraphPoint& p) { return xScale.ToPixelInt(p.x); };
    const auto begin = std::partition_point(points.begin(), points.end(),
                                            [&](const GraphPoint& p) { return column(p) < clipLeft; });
    const auto end = std::partition_point(begin, points.end(),
                                          [&](const GraphPoint& p) { return column(p) <= clipRight; });
    std::size_t first = static_cast<std::size_t>(begin - points.begin());
    std::size_t last = static_cast<std::size_t>(end - points.begin());
    if (first > 0) --first;
    if (last < points.size()) ++last;
    return {first, last};
}

void BuildAggregatedPolyline(const std::vector<GraphPoint>& points, bool sortedByX, const LinearScale& xScale,
                             const LinearScale& yScale, int clipLeft, int clipRight, std::vector<PixelPoint>& out)
{
    out.clear();
    const PointRange range = VisiblePointRange(points, sortedByX, xScale, clipLeft, clipRight);
    if (sortedByX && ColumnsGrowWithX(xScale)) {
        // Sorted: the column runs are found by binary search; within a run only y is read.
        for (std::size_t i = range.first; i < range.last;) {
            const int column = xScale.ToPixelInt(points[i].x);
            const std::size_t end = EndOfColumn(points, xScale, i, range.last, column);
            double low = points[i].y, high = points[i].y;
            for (std::size_t j = i + 1; j < end; ++j) {
                low = points[j].y < low ? points[j].y : low;
                high = points[j].y > high ? points[j].y : high;
            }
            // The order of the lowest and highest point does not change the pixels: all
            // segments of the column are vertical and together span lowest..highest.
            EmitColumn(out, column, yScale.ToPixelInt(points[i].y), yScale.ToPixelInt(low), 0,
                       yScale.ToPixelInt(high), 1, yScale.ToPixelInt(points[end - 1].y));
            i = end;
        }
        return;
    }
    // Any order: runs of consecutive points in one column, in storage order.
    std::size_t i = range.first;
    while (i < range.last) {
        const int column = xScale.ToPixelInt(points[i].x);
        const int firstY = yScale.ToPixelInt(points[i].y);
        int low = firstY, high = firstY, lastY = firstY;
        std::size_t lowAt = i, highAt = i, j = i + 1;
        for (; j < range.last; ++j) {
            if (xScale.ToPixelInt(points[j].x) != column) break;
            lastY = yScale.ToPixelInt(points[j].y);
            if (lastY < low) {
                low = lastY;
                lowAt = j;
            }
            if (lastY > high) {
                high = lastY;
                highAt = j;
            }
        }
        EmitColumn(out, column, firstY, low, lowAt, high, highAt, lastY);
        i = j;
    }
}

}  // namespace sonara4
