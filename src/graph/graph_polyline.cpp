#include "graph/graph_polyline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sonara4 {

namespace {

// Walks the breaks along points of ascending x: Cuts(from, to) tells whether a break lies
// after `from` and at or before `to`. `from` must not decrease from call to call.
class BreakCursor {
public:
    explicit BreakCursor(const std::vector<double>& breaks) : m_breaks(breaks) {}
    bool Cuts(double from, double to)
    {
        const double* cut = After(from);
        return cut != nullptr && *cut <= to;
    }
    // The next break after `from`, or nothing.
    const double* After(double from)
    {
        while (m_next < m_breaks.size() && m_breaks[m_next] <= from) ++m_next;
        return m_next < m_breaks.size() ? &m_breaks[m_next] : nullptr;
    }

private:
    const std::vector<double>& m_breaks;
    std::size_t m_next = 0;
};

void Dot(std::vector<PixelSegment>& out, PixelPoint p) { out.push_back({p.x, p.y, p.x, p.y}); }

// The dots beside breaks of one pixel column at a time. Where many short pieces share a
// column their dots fall on the same pixels again and again; each pixel of the column's
// plot height is dotted once, since dotting it again draws nothing new (a graph is drawn in
// one opaque pen). A dot off the plot's height, or in a column met again later, is kept.
class ColumnDots {
public:
    explicit ColumnDots(const LinearScale& yScale)
        : m_top(static_cast<int>(std::min(yScale.pixelFrom, yScale.pixelTo))),
          m_height(static_cast<int>(std::abs(yScale.pixelTo - yScale.pixelFrom)) + 1)
    {
        if (m_height > kMaxHeight) m_height = 0;
    }
    void Add(std::vector<PixelSegment>& out, PixelPoint p)
    {
        const int row = p.y - m_top;
        if (row < 0 || row >= m_height) {
            Dot(out, p);
            return;
        }
        if (p.x != m_column) {
            m_column = p.x;
            m_dotted.assign(static_cast<std::size_t>(m_height), false);
        }
        if (m_dotted[static_cast<std::size_t>(row)]) return;
        m_dotted[static_cast<std::size_t>(row)] = true;
        Dot(out, p);
    }

private:
    static constexpr int kMaxHeight = 1 << 16;
    int m_top = 0;
    int m_height = 0;
    int m_column = std::numeric_limits<int>::min();  // no column yet: pixels stop at +-2^24
    std::vector<bool> m_dotted;
};

bool ColumnsGrowWithX(const LinearScale& xScale)
{
    return xScale.pixelFrom != xScale.pixelTo && xScale.valuePerPixel > 0.0 && std::isfinite(xScale.valuePerPixel);
}

// First index in [from, to) whose column is greater than `column` (columns grow with index).
// Evenly spaced points put about as many points in a column as in the one before: the run
// length `guess` of that column is tried first (two reads). Otherwise the search gallops
// forward from `from` comparing x with the value at the column's right edge (a plain
// comparison, no division). Either way the exact edge is then settled with the same mapping
// that decides the columns everywhere else, so rounding can never move a point.
std::size_t EndOfColumn(const std::vector<GraphPoint>& points, const LinearScale& xScale, std::size_t from,
                        std::size_t to, int column, std::size_t guess)
{
    const double edge = xScale.ToValue(column + 1);
    const auto before = [edge](const GraphPoint& p) { return p.x < edge; };
    std::size_t end = 0;
    if (guess > 0 && from + guess < to && before(points[from + guess - 1]) && !before(points[from + guess])) {
        end = from + guess;
    } else {
        std::size_t low = from, step = 1;
        while (low + step < to && before(points[low + step])) {
            low += step;
            step *= 2;
        }
        const std::size_t high = std::min(low + step, to);
        end = static_cast<std::size_t>(std::partition_point(points.begin() + static_cast<std::ptrdiff_t>(low),
                                                            points.begin() + static_cast<std::ptrdiff_t>(high), before) -
                                       points.begin());
    }
    const auto inColumn = [&](std::size_t i) { return xScale.ToPixelInt(points[i].x) <= column; };
    while (end > from + 1 && !inColumn(end - 1)) --end;
    while (end < to && inColumn(end)) ++end;
    return std::max(end, from + 1);
}

// Lowest and highest y of points [from, to) (to > from): the points up to the first block
// edge and after the last one are read one by one, the whole blocks between from their
// summary.
void LowHigh(const std::vector<GraphPoint>& points, const std::vector<CPointsCollection::YRange>& blocks,
             std::size_t from, std::size_t to, double& low, double& high)
{
    constexpr std::size_t B = CPointsCollection::kYBlock;
    low = high = points[from].y;
    const auto take = [&](double lo, double hi) {
        low = lo < low ? lo : low;
        high = hi > high ? hi : high;
    };
    std::size_t i = from + 1;
    const std::size_t firstEdge = std::min((i + B - 1) / B * B, to);
    for (; i < firstEdge; ++i) take(points[i].y, points[i].y);
    for (; i + B <= to; i += B) take(blocks[i / B].low, blocks[i / B].high);
    for (; i < to; ++i) take(points[i].y, points[i].y);
}

// Adds the lines of one column run: the line in from the previous run's last point, and the
// vertical line over the run's lowest..highest pixel.
void EmitColumn(std::vector<PixelSegment>& out, bool& hasPrevious, PixelPoint& previous, int column, int firstY,
                int lowY, int highY, int lastY)
{
    if (hasPrevious) out.push_back({previous.x, previous.y, column, firstY});
    const int top = std::min(lowY, highY), bottom = std::max(lowY, highY);
    if (top != bottom) out.push_back({column, top, column, bottom});
    previous = {column, lastY};
    hasPrevious = true;
}

// The sorted graph's points [first, last) column by column: runs found by search, only y read
// within a run. A run ends at a break as well as at the column's edge; across a break no line
// is drawn and both ends get a dot.
void AggregateSortedPart(const CPointsCollection& graph, const LinearScale& xScale, const LinearScale& yScale,
                         std::size_t first, std::size_t last, std::vector<PixelSegment>& out, bool& hasPrevious,
                         PixelPoint& previous)
{
    const std::vector<GraphPoint>& points = graph.Points();
    const std::vector<CPointsCollection::YRange>& blocks = graph.YBlocks();
    BreakCursor breaks(graph.Breaks());
    ColumnDots dots(yScale);
    std::size_t pieceEnd = first, runLength = 0;
    for (std::size_t i = first; i < last;) {
        const int column = xScale.ToPixelInt(points[i].x);
        const int firstY = yScale.ToPixelInt(points[i].y);
        if (i == pieceEnd) {
            if (i > first && hasPrevious) {
                dots.Add(out, previous);
                dots.Add(out, {column, firstY});
                hasPrevious = false;
            }
            const double* cut = breaks.After(points[i].x);
            pieceEnd = cut == nullptr ? last
                                      : static_cast<std::size_t>(
                                            std::partition_point(points.begin() + static_cast<std::ptrdiff_t>(i),
                                                                 points.begin() + static_cast<std::ptrdiff_t>(last),
                                                                 [cut](const GraphPoint& p) { return p.x < *cut; }) -
                                            points.begin());
        }
        const std::size_t end = EndOfColumn(points, xScale, i, pieceEnd, column, runLength);
        runLength = end - i;
        double low = 0.0, high = 0.0;
        LowHigh(points, blocks, i, end, low, high);
        EmitColumn(out, hasPrevious, previous, column, firstY, yScale.ToPixelInt(low), yScale.ToPixelInt(high),
                   yScale.ToPixelInt(points[end - 1].y));
        i = end;
    }
}

}  // namespace

void BuildExactPolyline(const std::vector<GraphPoint>& points, const std::vector<double>& breaks,
                        const LinearScale& xScale, const LinearScale& yScale, PixelPolyline& out)
{
    out.vertices.clear();
    out.pieceStarts.clear();
    BreakCursor cursor(breaks);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PixelPoint p{xScale.ToPixelInt(points[i].x), yScale.ToPixelInt(points[i].y)};
        if (i > 0 && cursor.Cuts(points[i - 1].x, points[i].x)) {
            out.pieceStarts.push_back(out.vertices.size());
            out.vertices.push_back(p);
        } else if (out.vertices.empty() || !(out.vertices.back() == p)) {
            out.vertices.push_back(p);
        }
    }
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

void SegmentsOfPolyline(const PixelPolyline& polyline, std::vector<PixelSegment>& out)
{
    out.clear();
    const std::vector<PixelPoint>& vertices = polyline.vertices;
    auto nextPiece = polyline.pieceStarts.begin();
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        if (nextPiece != polyline.pieceStarts.end() && *nextPiece == i) {
            ++nextPiece;
            Dot(out, vertices[i - 1]);
            Dot(out, vertices[i]);
            continue;
        }
        out.push_back({vertices[i - 1].x, vertices[i - 1].y, vertices[i].x, vertices[i].y});
    }
}

std::vector<PixelPoint> NarrowPieceVertices(const PixelPolyline& polyline, int minWidth)
{
    std::vector<PixelPoint> narrow;
    const std::vector<PixelPoint>& vertices = polyline.vertices;
    std::size_t begin = 0;
    for (std::size_t piece = 0; piece <= polyline.pieceStarts.size() && begin < vertices.size(); ++piece) {
        const std::size_t end = piece < polyline.pieceStarts.size() ? polyline.pieceStarts[piece] : vertices.size();
        int lo = vertices[begin].x, hi = vertices[begin].x;
        for (std::size_t i = begin; i < end; ++i) {
            lo = std::min(lo, vertices[i].x);
            hi = std::max(hi, vertices[i].x);
        }
        if (end - begin >= 2 && hi - lo + 1 < minWidth) narrow.insert(narrow.end(), vertices.begin() + begin, vertices.begin() + end);
        begin = end;
    }
    return narrow;
}

void BuildAggregatedSegments(const CPointsCollection& graph, const LinearScale& xScale, const LinearScale& yScale,
                             int clipLeft, int clipRight, std::vector<PixelSegment>& out)
{
    out.clear();
    const std::vector<GraphPoint>& points = graph.Points();
    const PointRange range = VisiblePointRange(points, graph.IsSorted(), xScale, clipLeft, clipRight);
    bool hasPrevious = false;
    PixelPoint previous;
    if (graph.IsSorted() && ColumnsGrowWithX(xScale)) {
        AggregateSortedPart(graph, xScale, yScale, range.first, range.last, out, hasPrevious, previous);
        return;
    }
    // Any order: runs of consecutive points in one column, in storage order.
    std::size_t i = range.first;
    while (i < range.last) {
        const int column = xScale.ToPixelInt(points[i].x);
        const int firstY = yScale.ToPixelInt(points[i].y);
        int low = firstY, high = firstY, lastY = firstY;
        std::size_t j = i + 1;
        for (; j < range.last; ++j) {
            if (xScale.ToPixelInt(points[j].x) != column) break;
            lastY = yScale.ToPixelInt(points[j].y);
            low = std::min(low, lastY);
            high = std::max(high, lastY);
        }
        EmitColumn(out, hasPrevious, previous, column, firstY, low, high, lastY);
        i = j;
    }
}

}  // namespace sonara4
