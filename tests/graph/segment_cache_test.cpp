/*
 * Holds a segment cache to one rule: after a change to the points, the scales or the visible
 * columns, it must return the same lines as an aggregation made from scratch. One graph, one pair
 * of scales and one cache serve all the steps, so the changes pile up and each step starts from
 * the state the previous one left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "graph/segment_cache.h"

namespace sonara4 {
namespace {

// Reduces segments to their four end coordinates, in drawing order, so that two lists compare with
// EXPECT_EQ; a different order counts as a difference.
std::vector<std::tuple<int, int, int, int>> Lines(const std::vector<PixelSegment>& segments)
{
    std::vector<std::tuple<int, int, int, int>> out;
    for (const PixelSegment& s : segments) out.emplace_back(s.x1, s.y1, s.x2, s.y2);
    return out;
}

// After every kind of change to the points or the view, the kept lines are those a fresh
// aggregation gives: nothing stale is ever drawn.
TEST(AggregatedSegmentCache, KeptLinesFollowEveryChange)
{
    // 5000 points over 200 pixels put 25 points in each pixel column, so there is something to
    // aggregate.
    CPointsCollection graph(true, false);
    for (int i = 0; i < 5000; ++i) graph.AddPoint(i, (i * 37) % 100, false);
    LinearScale xs(0, 200, 0, 5000), ys(100, 0, 0, 100);
    int clipRight = 201;
    AggregatedSegmentCache cache;
    const struct {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"nothing changed", [] {}},
        {"a point appended", [&] { graph.AddPoint(5000, 99, true); }},
        {"a point changed", [&] { graph.SetPoint(2500, 2500, -50, true); }},
        {"a point removed", [&] { graph.RemovePoint(10, true); }},
        {"a break added", [&] { graph.AddBreak(1234.5); }},
        {"breaks in a batch", [&] { graph.AddBreaks({10.5, 4000.5}); }},
        {"points in a batch", [&] { graph.AddPoints({{3000.5, 80}, {6000, 1}}); }},
        {"the x scale", [&] { xs = LinearScale(0, 200, 1000, 2000); }},
        {"the y scale", [&] { ys = LinearScale(100, 0, 50, 60); }},
        {"the visible columns", [&] { clipRight = 100; }},
        {"cleared and filled again", [&] {
             graph.Clear();
             for (int i = 0; i < 5000; ++i) graph.AddPoint(i, (i * 11) % 100, false);
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        (void)cache.Segments(graph, xs, ys, -1, clipRight);
        // The call above has filled the cache for the old state, so the comparison below fails if
        // the cache misses this change.
        step.change();
        std::vector<PixelSegment> fresh;
        BuildAggregatedSegments(graph, xs, ys, -1, clipRight, fresh);
        EXPECT_EQ(Lines(cache.Segments(graph, xs, ys, -1, clipRight)), Lines(fresh));
    }
}

}  // namespace
}  // namespace sonara4
