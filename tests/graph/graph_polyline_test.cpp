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

// The pixels a polyline covers inside each column when every segment is vertical: the
// column's lowest to highest pixel. Used to compare polylines without a painter.
std::map<int, std::pair<int, int>> ColumnSpans(const std::vector<PixelPoint>& v)
{
    std::map<int, std::pair<int, int>> spans;
    for (const PixelPoint& p : v) {
        auto [it, fresh] = spans.emplace(p.x, std::make_pair(p.y, p.y));
        if (!fresh) it->second = {std::min(it->second.first, p.y), std::max(it->second.second, p.y)};
    }
    return spans;
}

// The segments between columns: (last vertex of a column run, first vertex of the next).
std::set<std::tuple<int, int, int, int>> Crossings(const std::vector<PixelPoint>& v)
{
    std::set<std::tuple<int, int, int, int>> out;
    for (std::size_t i = 1; i < v.size(); ++i)
        if (v[i].x != v[i - 1].x) out.emplace(v[i - 1].x, v[i - 1].y, v[i].x, v[i].y);
    return out;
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
        std::vector<GraphPoint> points;
        double y = 0;
        for (int i = 0; i < 100000; ++i) {
            y += step(random);
            const double x = c.sorted ? i : (i * 7919) % 100000;
            points.push_back({x, y});
        }
        const LinearScale xs(0, 640, c.xFrom, c.xTo), ys(480, 0, -400, 400);
        std::vector<PixelPoint> exact, aggregated;
        BuildExactPolyline(points, xs, ys, exact);
        BuildAggregatedPolyline(points, c.sorted, xs, ys, -1, 641, aggregated);
        // Within the visible columns both cover the same pixels and cross between columns
        // by the same segments.
        auto visible = [](std::vector<PixelPoint> v) {
            std::vector<PixelPoint> out;
            for (std::size_t i = 0; i < v.size(); ++i) {
                const bool near = (v[i].x >= -1 && v[i].x <= 641) || (i > 0 && v[i - 1].x >= -1 && v[i - 1].x <= 641) ||
                                  (i + 1 < v.size() && v[i + 1].x >= -1 && v[i + 1].x <= 641);
                if (near) out.push_back(v[i]);
            }
            return out;
        };
        const auto e = visible(exact), a = visible(aggregated);
        EXPECT_EQ(ColumnSpans(e), ColumnSpans(a));
        EXPECT_EQ(Crossings(e), Crossings(a));
        if (c.sorted) {
            EXPECT_LE(a.size(), 4u * 644u) << "at most four vertices per column";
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
    std::vector<PixelPoint> out;
    BuildAggregatedPolyline({}, true, xs, xs, 0, 99, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace sonara4
