#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "graph/graph_polyline.h"

namespace sonara4 {
namespace {

// What a set of lines covers, told apart without a painter: inside each column every line is
// vertical, so a column's pixels are its lowest to highest line end; the lines between
// columns are compared as they are.
struct Coverage {
    std::map<int, std::pair<int, int>> spans;
    std::set<std::tuple<int, int, int, int>> crossings;
    friend bool operator==(const Coverage&, const Coverage&) = default;
};

Coverage CoverageOf(const std::vector<PixelSegment>& segments, int clipLeft, int clipRight)
{
    Coverage c;
    const auto span = [&](int x, int y) {
        if (x < clipLeft || x > clipRight) return;
        auto [it, fresh] = c.spans.emplace(x, std::make_pair(y, y));
        if (!fresh) it->second = {std::min(it->second.first, y), std::max(it->second.second, y)};
    };
    for (const PixelSegment& s : segments) {
        span(s.x1, s.y1);
        span(s.x2, s.y2);
        const bool visible = std::max(s.x1, s.x2) >= clipLeft && std::min(s.x1, s.x2) <= clipRight;
        if (s.x1 != s.x2 && visible) c.crossings.emplace(s.x1, s.y1, s.x2, s.y2);
    }
    return c;
}

TEST(Polyline, ExactSkipsPointsOnTheSamePixel)
{
    const std::vector<GraphPoint> points{{0, 0}, {0.01, 0}, {1, 1}, {1.001, 1}, {2, 0}};
    PixelPolyline out;
    BuildExactPolyline(points, {}, LinearScale(0, 10, 0, 10), LinearScale(10, 0, 0, 10), out);
    EXPECT_EQ(out.vertices, (std::vector<PixelPoint>{{0, 10}, {1, 9}, {2, 10}}));
    EXPECT_TRUE(out.pieceStarts.empty());
}

TEST(Polyline, AggregatedKeepsTheColumnsAndTheCrossings)
{
    std::mt19937 random(7);
    std::normal_distribution<double> step(0, 1);
    const struct {
        const char* name;
        bool sorted;
        double xFrom, xTo;
    } cases[] = {{"sorted_all", true, 0, 100000}, {"sorted_zoomed", true, 40000, 40300},
                 {"unsorted", false, 0, 100000}, {"sorted_reversed_scale", true, 100000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPointsCollection graph(c.sorted, true);
        double y = 0;
        for (int i = 0; i < 100000; ++i) {
            y += step(random);
            graph.AddPoint(c.sorted ? i : (i * 7919) % 100000, y, false);
        }
        if (c.sorted) graph.SetPoint(5000, 5000, 1e4, false);  // a spike; the y blocks are built again
        const std::vector<GraphPoint>& points = graph.Points();
        const LinearScale xs(0, 640, c.xFrom, c.xTo), ys(480, 0, -400, 400);
        PixelPolyline exact;
        std::vector<PixelSegment> exactLines, aggregated;
        BuildExactPolyline(points, graph.Breaks(), xs, ys, exact);
        SegmentsOfPolyline(exact, exactLines);
        BuildAggregatedSegments(graph, xs, ys, -1, 641, aggregated);
        EXPECT_EQ(CoverageOf(exactLines, -1, 641), CoverageOf(aggregated, -1, 641));
        EXPECT_GT(CoverageOf(aggregated, -1, 641).spans.size(), 250u) << "the comparison covers the plot";
        if (c.sorted) {
            EXPECT_LE(aggregated.size(), 2u * 644u) << "at most two lines per column";
        }
    }
}

// A break leaves the line out between the points on either side of it, in both ways of
// building the line and at any zoom: the pixels between two pieces stay empty, each end
// beside a break is a dot (so a piece of one point shows), and the two ways cover the same.
TEST(Polyline, ABreakLeavesAGapInTheLine)
{
    CPointsCollection graph(true, false);
    for (int i = 0; i < 20000; ++i) {
        if (i == 9000 || i == 9002) continue;  // the point 9001 stands alone between two breaks
        graph.AddPoint(i, i % 2 == 0 ? 10 : 30, false);
    }
    graph.AddBreak(9000);
    graph.AddBreak(9002);
    graph.AddBreak(15000.5);  // between two points: the line from 15000 to 15001 is cut
    EXPECT_TRUE(graph.IsCutBefore(9000)) << "the point at x 9001";
    EXPECT_TRUE(graph.IsCutBefore(9001)) << "the point at x 9003";
    EXPECT_TRUE(graph.IsCutBefore(14999)) << "the point at x 15001";
    EXPECT_FALSE(graph.IsCutBefore(8999));
    EXPECT_FALSE(graph.IsCutBefore(0));
    const struct {
        const char* name;
        double xFrom, xTo;
    } views[] = {{"all", 0, 20000}, {"zoomed on the lone point", 8990, 9012}, {"zoomed on the cut", 14995, 15006}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        const LinearScale xs(0, 640, v.xFrom, v.xTo), ys(100, 0, 0, 100);
        PixelPolyline exact;
        std::vector<PixelSegment> exactLines, aggregated;
        BuildExactPolyline(graph.Points(), graph.Breaks(), xs, ys, exact);
        SegmentsOfPolyline(exact, exactLines);
        BuildAggregatedSegments(graph, xs, ys, -1, 641, aggregated);
        EXPECT_EQ(CoverageOf(exactLines, -1, 641), CoverageOf(aggregated, -1, 641));
        for (const auto* lines : {&exactLines, &aggregated})
            for (const PixelSegment& s : *lines)
                for (const double cut : graph.Breaks()) {
                    const int at = xs.ToPixelInt(cut);
                    EXPECT_FALSE(std::min(s.x1, s.x2) < at && at < std::max(s.x1, s.x2))
                        << "a line crosses the break at " << cut;
                }
    }
    const LinearScale xs(0, 640, 8990, 9012), ys(100, 0, 0, 100);
    std::vector<PixelSegment> lines;
    BuildAggregatedSegments(graph, xs, ys, -1, 641, lines);
    const int lone = xs.ToPixelInt(9001), y = ys.ToPixelInt(30);
    const bool dot = std::any_of(lines.begin(), lines.end(), [&](const PixelSegment& s) {
        return s.x1 == lone && s.x2 == lone && s.y1 == y && s.y2 == y;
    });
    EXPECT_TRUE(dot) << "the lone point is drawn";
    const int gapLeft = xs.ToPixelInt(8999) + 1, gapRight = xs.ToPixelInt(9003) - 1;
    for (const PixelSegment& s : lines)
        EXPECT_FALSE(std::max(s.x1, s.x2) >= gapLeft && std::min(s.x1, s.x2) <= gapRight &&
                     !(s.x1 == lone && s.x2 == lone))
            << "only the lone point lies in the gap: " << s.x1 << ".." << s.x2;
}

// A history of one-level blocks: every point is a piece of its own, so the line is all dots.
// The aggregation dots each pixel once, so its lines stay within one per pixel of the plot
// while covering exactly the pixels the exact line covers.
TEST(Polyline, PiecesOfOnePointDotEachPixelOnce)
{
    CPointsCollection graph(true, false);
    std::mt19937 random(3);
    std::uniform_int_distribution<int> level(40, 80);
    for (int i = 0; i < 40000; ++i) {
        graph.AddPoint(2.0 * i, level(random), false);
        graph.AddBreak(2.0 * i + 1.0);
    }
    const LinearScale xs(0, 640, 0, 80000), ys(100, 0, 0, 100);
    PixelPolyline exact;
    std::vector<PixelSegment> exactLines, aggregated;
    BuildExactPolyline(graph.Points(), graph.Breaks(), xs, ys, exact);
    SegmentsOfPolyline(exact, exactLines);
    BuildAggregatedSegments(graph, xs, ys, -1, 641, aggregated);
    const auto pixels = [](const std::vector<PixelSegment>& lines) {
        std::set<std::pair<int, int>> covered;
        for (const PixelSegment& s : lines) {
            EXPECT_EQ(s.x1, s.x2) << "pieces of one point draw no line across columns";
            for (int y = std::min(s.y1, s.y2); y <= std::max(s.y1, s.y2); ++y) covered.emplace(s.x1, y);
        }
        return covered;
    };
    EXPECT_EQ(pixels(aggregated), pixels(exactLines));
    EXPECT_LE(aggregated.size(), 641u * 41u) << "each pixel of the 41 levels' rows dotted once";
    EXPECT_GT(exactLines.size(), 40000u) << "the exact line dots every point";
}

// Two short blocks hours apart on a clock axis: each is narrower than a point mark, so its
// vertices are marked; a block that spreads over the plot is not.
TEST(Polyline, PiecesNarrowerThanAMarkAreMarked)
{
    std::vector<GraphPoint> points;
    for (int i = 0; i < 10; ++i) points.push_back({static_cast<double>(i), 60.0 + i});             // 10 s from 0
    for (int i = 0; i < 10; ++i) points.push_back({10800.0 + i, 70.0 - i});                      // 3 h later
    for (int i = 0; i < 10; ++i) points.push_back({12000.0 + 120.0 * i, 50.0});                   // 20 min long
    const std::vector<double> breaks{10800.0, 12000.0};
    const LinearScale xs(0, 600, 0, 13090), ys(100, 0, 40, 80);
    PixelPolyline polyline;
    BuildExactPolyline(points, breaks, xs, ys, polyline);
    ASSERT_EQ(polyline.pieceStarts.size(), 2u);
    const std::vector<PixelPoint> marked = NarrowPieceVertices(polyline, 5);
    const std::size_t shortBlocks = polyline.pieceStarts[1];
    EXPECT_EQ(marked, std::vector<PixelPoint>(polyline.vertices.begin(), polyline.vertices.begin() + shortBlocks));
    EXPECT_GE(shortBlocks, 4u) << "both short blocks keep their levels' pixels";
    EXPECT_TRUE(NarrowPieceVertices(polyline, 1).empty());
}

TEST(Polyline, VisibleRangeOfASortedGraphIsFoundBySearch)
{
    std::vector<GraphPoint> points;
    for (int i = 0; i < 1000; ++i) points.push_back({static_cast<double>(i), 0});
    const LinearScale xs(0, 100, 500, 600);  // one point per pixel, points 500..600 visible
    const PointRange r = VisiblePointRange(points, true, xs, 0, 99);
    EXPECT_EQ(r.first, 499u) << "one point before, for the line that enters";
    EXPECT_EQ(r.last, 601u) << "one point after, for the line that leaves";
    const PointRange all = VisiblePointRange(points, false, xs, 0, 99);
    EXPECT_EQ(all.last - all.first, 1000u);
    std::vector<PixelSegment> out;
    CPointsCollection graph(true, false);
    BuildAggregatedSegments(graph, xs, xs, 0, 99, out);
    EXPECT_TRUE(out.empty());
    graph.AddPoint(550, 3, true);
    BuildAggregatedSegments(graph, xs, xs, 0, 99, out);
    EXPECT_TRUE(out.empty()) << "a single point has no line";
}

}  // namespace
}  // namespace sonara4
