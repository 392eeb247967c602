#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "graph/points_collection.h"

namespace sonara4 {
namespace {

std::vector<std::pair<double, double>> Points(const CPointsCollection& c)
{
    std::vector<std::pair<double, double>> out;
    for (const GraphPoint& p : c.Points()) out.emplace_back(p.x, p.y);
    return out;
}

using PointList = std::vector<std::pair<double, double>>;

struct AddCase {
    const char* name;
    bool sorted, duplicates;
    PointList added;
    PointList expected;
    std::vector<int> positions;
};

class AddPointTable : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddPointTable, StoresInOrderAndReturnsPositions)
{
    const AddCase& c = GetParam();
    CPointsCollection points(c.sorted, c.duplicates);
    std::vector<int> positions;
    for (auto [x, y] : c.added) positions.push_back(points.AddPoint(x, y, true));
    EXPECT_EQ(Points(points), c.expected);
    EXPECT_EQ(positions, c.positions);
}

// Storing the same points in one batch gives the same store.
TEST_P(AddPointTable, ABatchStoresTheSame)
{
    const AddCase& c = GetParam();
    CPointsCollection points(c.sorted, c.duplicates);
    std::vector<GraphPoint> batch;
    for (auto [x, y] : c.added) batch.push_back({x, y});
    points.AddPoints(batch);
    EXPECT_EQ(Points(points), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddPointTable,
    ::testing::Values(
        // The newer of two equal x values comes first when duplicates are allowed.
        AddCase{"sorted_duplicates_newer_first", true, true, {{1, 10}, {1, 15}}, {{1, 15}, {1, 10}}, {0, 0}},
        AddCase{"sorted_no_duplicates_replaces", true, false, {{1, 10}, {2, 20}, {1, 15}}, {{1, 15}, {2, 20}},
                {0, 1, 0}},
        // An unsorted store keeps the arrival order, so its line turns back.
        AddCase{"unsorted_keeps_arrival", false, false, {{3, 1}, {1, 2}, {2, 3}}, {{3, 1}, {1, 2}, {2, 3}},
                {0, 1, 2}},
        AddCase{"sorted_inserts_front_middle_end", true, false, {{5, 0}, {1, 0}, {3, 0}, {9, 0}},
                {{1, 0}, {3, 0}, {5, 0}, {9, 0}}, {0, 0, 1, 3}},
        AddCase{"sorted_duplicates_join_run_front", true, true, {{1, 0}, {2, 1}, {2, 2}, {3, 0}, {2, 3}},
                {{1, 0}, {2, 3}, {2, 2}, {2, 1}, {3, 0}}, {0, 1, 1, 3, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PointsCollection, ReplacementRecomputesExtentOnlyWhenAsked)
{
    CPointsCollection recomputed(true, false);
    for (auto [x, y] : PointList{{1, 10}, {2, 20}, {1, 15}}) recomputed.AddPoint(x, y, true);
    EXPECT_EQ(recomputed.MinY(), 15);
    EXPECT_EQ(recomputed.MaxY(), 20);
    EXPECT_EQ(recomputed.MinX(), 1);
    EXPECT_EQ(recomputed.MaxX(), 2);

    CPointsCollection kept(true, false);
    for (auto [x, y] : PointList{{1, 10}, {2, 20}, {1, 15}}) kept.AddPoint(x, y, false);
    EXPECT_EQ(kept.MinY(), 10) << "without recompute the replaced value still counts";
}

// A baseline overwritten by data: a run of points at one level, each replaced later (same x)
// by a data level. The extent is read between the replacements and at the end, and must be
// that of the points as they are at each read.
TEST(PointsCollection, ExtentFollowsReplacementsOfEqualXBetweenReads)
{
    CPointsCollection mask(true, false);
    for (int x = 0; x < 10; ++x) mask.AddPoint(x, 0, true);
    for (int x = 0; x < 9; ++x) EXPECT_EQ(mask.AddPoint(x, 10 + x, true), x);
    EXPECT_EQ(mask.MinY(), 0) << "the last dip point is still there";
    EXPECT_EQ(mask.MaxY(), 18);
    EXPECT_EQ(mask.AddPoint(9, 30, true), 9);
    EXPECT_EQ(mask.MinY(), 10) << "the last dip point left after the earlier read";
    EXPECT_EQ(mask.MaxY(), 30);
    EXPECT_EQ(mask.AddPoint(9, 12, true), 9);
    EXPECT_EQ(mask.AddPoint(8, 11, true), 8);
    EXPECT_EQ(mask.MaxY(), 17) << "two highest values replaced in a row";
    EXPECT_EQ(mask.MinX(), 0);
    EXPECT_EQ(mask.MaxX(), 9);
    PointList expected;
    for (int x = 0; x < 8; ++x) expected.emplace_back(x, 10 + x);
    expected.insert(expected.end(), {{8, 11}, {9, 12}});
    EXPECT_EQ(Points(mask), expected);
}

// Changes that keep a value the store no longer holds (or leave a new one out) after a
// replacement whose recount is still due: the recount covers only what was there before.
TEST(PointsCollection, ChangesWithoutRecomputeKeepValuesAfterAPendingRecount)
{
    CPointsCollection replaced(true, false);
    for (auto [x, y] : PointList{{1, 10}, {2, 20}, {3, 30}}) replaced.AddPoint(x, y, true);
    replaced.AddPoint(1, 15, true);
    replaced.AddPoint(3, 25, false);
    EXPECT_EQ(replaced.MinY(), 15);
    EXPECT_EQ(replaced.MaxY(), 30) << "the value replaced without recompute still counts";

    CPointsCollection removed(true, false);
    for (auto [x, y] : PointList{{1, 10}, {2, 20}, {3, 30}}) removed.AddPoint(x, y, true);
    removed.AddPoint(1, 15, true);
    removed.RemovePoint(2, false);
    EXPECT_EQ(removed.MaxY(), 30);
    EXPECT_EQ(removed.MaxX(), 3);

    CPointsCollection unsorted(false, false);
    for (auto [x, y] : PointList{{1, 10}, {2, 20}}) unsorted.AddPoint(x, y, true);
    unsorted.RemovePoint(0, true);
    unsorted.InsertPoint(0, 50, 50, false);
    EXPECT_EQ(unsorted.MaxX(), 2) << "a point inserted without recompute stays out of the extent";
    EXPECT_EQ(unsorted.MinY(), 20);

    CPointsCollection set(true, false);
    for (auto [x, y] : PointList{{1, 10}, {2, 20}, {3, 30}}) set.AddPoint(x, y, true);
    set.AddPoint(1, 15, true);
    EXPECT_EQ(set.SetPoint(2, 4, 5, true), 2);
    EXPECT_EQ(set.MaxY(), 30) << "a moved point's old values stay";
    EXPECT_EQ(set.MinY(), 5);
}

TEST(PointsCollection, FarPointWidensAndItsRemovalShrinksTheExtent)
{
    CPointsCollection c(true, false);
    c.AddPoint(1, 1, true);
    c.AddPoint(2, 2, true);
    c.AddPoint(100, -50, true);
    EXPECT_EQ(c.MaxX(), 100);
    EXPECT_EQ(c.MinY(), -50);
    c.RemovePoint(2, true);
    EXPECT_EQ(c.MaxX(), 2);
    EXPECT_EQ(c.MinY(), 1);
    c.Clear();
    EXPECT_EQ(c.GetPointCount(), 0);
    EXPECT_EQ(c.MaxX(), 0);
    EXPECT_EQ(c.MinY(), 0);
}

TEST(PointsCollection, PositionsOutsideTheStoreChangeNothing)
{
    CPointsCollection c(false, false);
    c.AddPoint(1, 1, true);
    c.AddPoint(2, 2, true);
    EXPECT_EQ(c.InsertPoint(-1, 5, 5, true), -1);
    EXPECT_EQ(c.InsertPoint(3, 5, 5, true), -1);
    EXPECT_EQ(c.SetPoint(2, 5, 5, true), -1);
    EXPECT_EQ(c.SetPoint(-1, 5, 5, true), -1);
    c.RemovePoint(7, true);
    EXPECT_EQ(c.GetPoint(2), nullptr);
    EXPECT_EQ(c.GetPoint(-1), nullptr);
    EXPECT_EQ(Points(c), (PointList{{1, 1}, {2, 2}}));
    EXPECT_EQ(c.MaxX(), 2);
}

TEST(PointsCollection, InsertAndSetFollowSortedness)
{
    CPointsCollection unsorted(false, false);
    unsorted.AddPoint(1, 1, true);
    unsorted.AddPoint(2, 2, true);
    EXPECT_EQ(unsorted.InsertPoint(1, 9, 9, false), 1);
    EXPECT_EQ(Points(unsorted), (PointList{{1, 1}, {9, 9}, {2, 2}}));
    EXPECT_EQ(unsorted.MaxX(), 2) << "insert without recompute leaves the extent";
    EXPECT_EQ(unsorted.SetPoint(0, 0, 0, true), 0);
    EXPECT_EQ(Points(unsorted), (PointList{{0, 0}, {9, 9}, {2, 2}}));

    CPointsCollection sorted(true, false);
    sorted.AddPoint(1, 1, true);
    sorted.AddPoint(2, 2, true);
    sorted.AddPoint(3, 3, true);
    EXPECT_EQ(sorted.InsertPoint(0, 2.5, 7, true), 2) << "a sorted store places by x";
    EXPECT_EQ(sorted.SetPoint(0, 10, 1, true), 3) << "a changed point moves to its x";
    EXPECT_EQ(Points(sorted), (PointList{{2, 2}, {2.5, 7}, {3, 3}, {10, 1}}));
}

TEST(PointsCollection, YBlocksFollowAppendsAndOtherChanges)
{
    const auto expectBlocks = [](const CPointsCollection& c) {
        const auto& blocks = c.YBlocks();
        ASSERT_EQ(blocks.size(), (c.Points().size() + CPointsCollection::kYBlock - 1) / CPointsCollection::kYBlock);
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            double low = 1e300, high = -1e300;
            for (std::size_t i = b * CPointsCollection::kYBlock;
                 i < std::min(c.Points().size(), (b + 1) * CPointsCollection::kYBlock); ++i) {
                low = std::min(low, c.Points()[i].y);
                high = std::max(high, c.Points()[i].y);
            }
            EXPECT_EQ(blocks[b].low, low) << b;
            EXPECT_EQ(blocks[b].high, high) << b;
        }
    };
    CPointsCollection c(true, false);
    for (int i = 0; i < 200; ++i) c.AddPoint(i, (i * 37) % 101, false);
    expectBlocks(c);
    c.AddPoint(250, 500, false);  // appended: kept up to date
    expectBlocks(c);
    c.AddPoint(10.5, -7, false);  // inserted: built again
    expectBlocks(c);
    c.SetPoint(3, 3, 900, false);  // replaced
    expectBlocks(c);
    c.RemovePoint(0, false);
    expectBlocks(c);
    c.Clear();
    expectBlocks(c);
}

TEST(PointsCollection, NonFinitePointsAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    CPointsCollection c(true, false);
    c.AddPoint(1, 1, true);
    EXPECT_EQ(c.AddPoint(nan, 1, true), -1);
    EXPECT_EQ(c.AddPoint(2, inf, true), -1);
    EXPECT_EQ(c.InsertPoint(1, -inf, 0, true), -1);
    EXPECT_EQ(c.SetPoint(0, 1, nan, true), -1);
    EXPECT_EQ(Points(c), (PointList{{1, 1}}));
    EXPECT_EQ(c.MaxY(), 1);
}

// Breaks are kept in order of x whatever order they come in, once each; a break that is no
// number, or one for a store whose line follows the arrival order, is not kept; Clear drops
// them with the points. They never touch the extent.
TEST(PointsCollection, BreaksStayOrderedAndApart)
{
    CPointsCollection sorted(true, false);
    sorted.AddPoint(0, 5, true);
    sorted.AddPoint(10, 7, true);
    for (const double x : {8.0, 2.0, 8.0, 5.0, std::nan(""), 100.0}) sorted.AddBreak(x);
    EXPECT_EQ(sorted.Breaks(), (std::vector<double>{2, 5, 8, 100}));
    EXPECT_EQ(sorted.MaxX(), 10);
    EXPECT_TRUE(sorted.IsCutBefore(1));
    sorted.Clear();
    EXPECT_TRUE(sorted.Breaks().empty());
    CPointsCollection arrival(false, false);
    arrival.AddBreak(1);
    EXPECT_TRUE(arrival.Breaks().empty());
}

// A batch matches AddPoint one point at a time, point for point, with its extent and y blocks,
// whatever the order: a clock that went back, equal times, points that are no number, and a
// store that already holds points. Breaks in a batch match AddBreak one at a time.
TEST(PointsCollection, BatchesMatchOneAtATime)
{
    std::vector<GraphPoint> points;
    std::vector<double> breaks;
    unsigned seed = 7;
    const auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % range;
    };
    for (int i = 0; i < 3000; ++i) {
        // Rising times with a jump back now and then and many equal times.
        const double x = static_cast<double>(i % 1000) + (next(4) == 0 ? -500.0 : 0.0) + next(3);
        points.push_back({x, static_cast<double>(next(600)) / 10.0});
        if (next(5) == 0) breaks.push_back(x - 0.5);
    }
    points[17].y = std::nan("");
    points[900].x = std::numeric_limits<double>::infinity();
    breaks.push_back(std::nan(""));
    const std::vector<GraphPoint> start{{10, 40}, {400, 90}, {900, 20}};
    for (const bool duplicates : {false, true}) {
        for (const bool prefilled : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "duplicates " << duplicates << ", prefilled " << prefilled);
            CPointsCollection single(true, duplicates), batch(true, duplicates);
            if (prefilled) {
                for (const GraphPoint& p : start) single.AddPoint(p.x, p.y, true);
                batch.AddPoints(start);
            }
            for (const GraphPoint& p : points) single.AddPoint(p.x, p.y, true);
            for (const double x : breaks) single.AddBreak(x);
            batch.AddPoints(points);
            batch.AddBreaks(breaks);
            ASSERT_EQ(Points(batch), Points(single));
            EXPECT_EQ(batch.Breaks(), single.Breaks());
            EXPECT_EQ(std::vector<double>({batch.MinX(), batch.MaxX(), batch.MinY(), batch.MaxY()}),
                      std::vector<double>({single.MinX(), single.MaxX(), single.MinY(), single.MaxY()}));
            ASSERT_EQ(batch.YBlocks().size(), single.YBlocks().size());
            for (std::size_t b = 0; b < batch.YBlocks().size(); ++b) {
                EXPECT_EQ(batch.YBlocks()[b].low, single.YBlocks()[b].low);
                EXPECT_EQ(batch.YBlocks()[b].high, single.YBlocks()[b].high);
            }
        }
    }
}

}  // namespace
}  // namespace sonara4
