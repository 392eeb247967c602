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
    std::vector<PixelPoint> out;
    BuildExactPolyline(points, LinearScale(0, 10, 0, 10), LinearScale(10, 0, 0, 10), out);
    EXPECT_EQ(out, (std::vector<PixelPoint>{{0, 10}, {1, 9}, {2, 10}}));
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
        std::vector<PixelPoint> exact;
        std::vector<PixelSegment> exactLines, aggregated;
        BuildExactPolyline(points, xs, ys, exact);
        SegmentsOfPolyline(exact, exactLines);
        BuildAggregatedSegments(graph, xs, ys, -1, 641, aggregated);
        EXPECT_EQ(CoverageOf(exactLines, -1, 641), CoverageOf(aggregated, -1, 641));
        EXPECT_GT(CoverageOf(aggregated, -1, 641).spans.size(), 250u) << "the comparison covers the plot";
        if (c.sorted) {
            EXPECT_LE(aggregated.size(), 2u * 644u) << "at most two lines per column";
        }
    }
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
