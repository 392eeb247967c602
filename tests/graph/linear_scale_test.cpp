/*
 * Checks the number work behind an axis: the decimal exponent of a value, the choice of a round
 * step, the ticks built from them, and the mapping between values and pixels. Most cases are rows
 * of input and expected result, so a new case is usually one more row. Extreme input gets its own
 * tests, which ask for bounded, finite results and not for exact ticks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "graph/linear_scale.h"

namespace sonara4 {
namespace {

TEST(DecimalExponent, Table)
{
    // The sign is ignored and 0 gives 0. Below 1, an exact power of ten falls one lower than its
    // logarithm: 0.1 gives -2, the same as 0.05, while 0.5 gives -1.
    const struct {
        double x;
        int e;
    } cases[] = {{0, 0}, {5, 0}, {50, 1}, {999, 2}, {1000, 3}, {-1000, 3}, {1, 0},
                 {0.5, -1}, {0.05, -2}, {0.1, -2}, {-0.5, -1}, {1e300, 300}};
    for (const auto& c : cases) EXPECT_EQ(DecimalExponent(c.x), c.e) << c.x;
}

TEST(NiceStep, FirstCandidateNotBelowTheShare)
{
    // The share is the width of the range divided by n. For 0..300 with n = 10 it is 30, and the
    // next candidate up is 50; for 0..0.5 it is 0.05, which gives 0.1. Reversed ends count by
    // their distance, and n = 0 falls back to 0.1.
    const struct {
        int n;
        double a, b, step;
    } cases[] = {{0, 0, 1000, 0.1}, {10, 0, 1, 0.1}, {10, 0, 0.5, 0.1}, {5, 40, 40.5, 0.1}, {10, 0, 1.5, 0.2},
                 {4, 0, 1.5, 0.5},  {3, 0, 2.5, 1},  {2, 0, 7, 5},       {10, 0, 300, 50},  {10, 3, 0, 0.5}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(NiceStep(c.n, c.a, c.b), c.step) << c.n << " " << c.a << ".." << c.b;
}

struct TickCase {
    const char* name;
    double from, to;
    int labels;
    int exponent;
    std::vector<double> values;
};

class MakeTicksTable : public ::testing::TestWithParam<TickCase> {};

TEST_P(MakeTicksTable, GivesTheTicks)
{
    const TickCase& c = GetParam();
    const LinearScale scale(0, 500, c.from, c.to);
    const TickSet ticks = scale.MakeTicks(c.labels);
    EXPECT_EQ(ticks.exponent, c.exponent);
    // Must stop the test on a mismatch, because the loop indexes the produced ticks by the
    // expected count.
    ASSERT_EQ(ticks.values.size(), c.values.size());
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        // The tolerance is relative for values above 1 and absolute below.
        EXPECT_NEAR(ticks.values[i], c.values[i], 1e-9 * std::fmax(1.0, std::fabs(c.values[i]))) << i;
        EXPECT_DOUBLE_EQ(ticks.pixels[i], scale.ToPixel(ticks.values[i]));
    }
}

// The exponent is not simply that of the larger end: 40..40.5 expects 0. In the last row a single
// label over 0.3 needs a step wider than the range, so no tick is left. The names become part of
// the test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, MakeTicksTable,
    ::testing::Values(
        // The two worked examples: the end tick is there (a step added up in single precision
        // would overshoot it and lose it).
        TickCase{"zero_to_thousand", 0, 1000, 10, 3, {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
        TickCase{"forty_to_forty_and_a_half", 40, 40.5, 5, 0, {40.0, 40.1, 40.2, 40.3, 40.4, 40.5}},
        TickCase{"reversed_runs_down", 1000, 0, 10, 3, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100, 0}},
        TickCase{"negative", -12, -3, 9, 1, {-12, -11, -10, -9, -8, -7, -6, -5, -4, -3}},
        TickCase{"level_range", 40, 100, 6, 2, {40, 50, 60, 70, 80, 90, 100}},
        TickCase{"small_values", 0.001, 0.004, 3, -3, {0.001, 0.002, 0.003, 0.004}},
        TickCase{"no_label_slots_uses_a_tenth", 0, 1, 0, 0, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}},
        TickCase{"equal_ends_no_ticks", 5, 5, 10, 0, {}},
        TickCase{"narrower_than_a_step", 0, 0.3, 1, -1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MakeTicks, TickCountStaysBoundedForAnyInput)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The rows cover huge and negative label counts, a width that overflows to infinity, ends that
    // are not finite, and ends so close that a step can vanish in rounding.
    const struct {
        double from, to;
        int labels;
    } cases[] = {{0, 1e9, 1000000000}, {0, 1, 2000000000}, {-1e308, 1e308, 50}, {nan, 1, 10},
                 {0, inf, 10},         {1, 1 + 1e-15, 10}, {-1, -1 + 1e-15, 10}, {1e-300, 2e-300, 10},
                 {0, 1, -5}};
    for (const auto& c : cases) {
        const TickSet ticks = LinearScale(0, 1000, c.from, c.to).MakeTicks(c.labels);
        EXPECT_LE(ticks.values.size(), static_cast<std::size_t>(LinearScale::kMaxTicks)) << c.from << ".." << c.to;
        EXPECT_EQ(ticks.values.size(), ticks.pixels.size());
        for (double v : ticks.values) EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(LinearScale, MapsBothWaysAndSurvivesDegenerateRanges)
{
    const LinearScale up(100, 0, 40, 100);  // a vertical axis: bottom pixel 100 shows 40
    EXPECT_DOUBLE_EQ(up.ToPixel(40), 100);
    EXPECT_DOUBLE_EQ(up.ToPixel(100), 0);
    EXPECT_DOUBLE_EQ(up.ToPixel(70), 50);
    // Pixel 25 is three quarters of the way up from pixel 100, so 40 + 0.75 * 60 = 85.
    EXPECT_DOUBLE_EQ(up.ToValue(25), 85);
    EXPECT_EQ(up.ToPixelInt(69.9), 50) << "fractions are dropped toward zero";

    const LinearScale flat(0, 100, 5, 5);  // width 0: would divide by zero
    EXPECT_DOUBLE_EQ(flat.ToPixel(7), 0);
    EXPECT_DOUBLE_EQ(flat.ToValue(50), 5);
    const LinearScale point(10, 10, 0, 1);
    EXPECT_DOUBLE_EQ(point.ToPixel(0.5), 10);
    // The width, 2e308, exceeds the range of a double, and every value then falls on the first
    // pixel.
    const LinearScale wide(0, 100, -1e308, 1e308);  // the slope overflows
    EXPECT_EQ(wide.ToPixelInt(0), 0);
    // The slope is 1e13 pixels per unit, so 1e300 overflows before it is held at the limit.
    const LinearScale narrow(0, 1000, 0, 1e-10);
    EXPECT_EQ(narrow.ToPixelInt(1e300), 1 << 24) << "far values are held within the pixel limit";
    EXPECT_EQ(narrow.ToPixelInt(-1e300), -(1 << 24));
}

}  // namespace
}  // namespace sonara4
