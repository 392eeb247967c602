#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graph/view_ranges.h"

namespace sonara4 {
namespace {

void ExpectRanges(const AxisRanges& r, double xf, double xt, double yf, double yt)
{
    EXPECT_DOUBLE_EQ(r.xFrom, xf);
    EXPECT_DOUBLE_EQ(r.xTo, xt);
    EXPECT_DOUBLE_EQ(r.yFrom, yf);
    EXPECT_DOUBLE_EQ(r.yTo, yt);
}

TEST(Fit, PageWidthAndHeight)
{
    const AxisRanges shown{0, 10, 0, 10};
    const struct {
        int mode;
        DataExtent data;
        AxisRanges expected;
    } cases[] = {
        {FIT_PAGE, {0, 100, 35.2, 95}, {0, 100, 32.2, 104}},   // 10 % margins, whole parts only
        {FIT_PAGE, {0, 100, 0, 0}, {0, 100, -0.1, 0.1}},       // zero ends become -0.1 and 0.1
        {FIT_PAGE, {0, 100, -12, -3}, {0, 100, -13, -3}},      // the whole part of -0.3 is 0
        {FIT_WIDTH, {5, 50, 35, 95}, {5, 50, 0, 10}},          // y kept
        {FIT_HEIGHT, {5, 50, 35, 95}, {0, 10, 35, 95}},        // x kept, no margin
        // All points share one x (or one y): the ends would meet, the fit widens them.
        {FIT_PAGE, {7, 7, 60, 60}, {6.3, 7.7, 54, 66}},
        {FIT_WIDTH, {0, 0, 1, 2}, {-0.1, 0.1, 0, 10}},
        {FIT_PAGE, {3, 3, 5, 5}, {2.7, 3.3, 4.5, 5.5}},        // 5 +- whole part of 0.5 would meet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const AxisRanges r = FitRanges(c.mode, shown, c.data);
        ExpectRanges(r, c.expected.xFrom, c.expected.xTo, c.expected.yFrom, c.expected.yTo);
    }
}

TEST(AutoRange, WidensByATenthOfThePoint)
{
    const AxisRanges shown{0, 10, 0, 10};
    EXPECT_FALSE(AutoRangeForPoint(shown, 5, 5).has_value());
    EXPECT_FALSE(AutoRangeForPoint(shown, 10, 0).has_value()) << "the ends belong to the range";
    ExpectRanges(*AutoRangeForPoint(shown, 500, 60), 0, 550, 0, 66);
    ExpectRanges(*AutoRangeForPoint(shown, -20, -5), -22, 10, -5.5, 10);
    // A reversed range: its lower end is "to".
    ExpectRanges(*AutoRangeForPoint({10, 0, 0, 10}, -20, 5), 10, -22, 0, 10);
}

TEST(UsableRange, EqualOrNonFiniteEndsAreWidened)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double from, to, expectedFrom, expectedTo;
    } cases[] = {{5, 5, 4.5, 5.5}, {0, 0, -0.1, 0.1}, {-40, -40, -44, -36}, {1, 2, 1, 2}, {2, 1, 2, 1},
                 {nan, 1, 0, 10},  {0, inf, 0, 10},   {-1e308, 1e308, 0, 10}};
    for (const auto& c : cases) {
        double from = c.from, to = c.to;
        MakeUsableRange(from, to);
        EXPECT_DOUBLE_EQ(from, c.expectedFrom) << c.from << ".." << c.to;
        EXPECT_DOUBLE_EQ(to, c.expectedTo) << c.from << ".." << c.to;
    }
}

TEST(Zoom, BandPanAndSteps)
{
    // A 100 x 50 plot showing x 0..10 and y 0..100.
    const LinearScale xs(0, 100, 0, 10), ys(50, 0, 0, 100);
    ExpectRanges(ZoomToPixelRect(xs, ys, 10, 10, 30, 40), 1, 3, 20, 80);
    // A band one pixel high still zooms; a band without height gets a usable range.
    ExpectRanges(ZoomToPixelRect(xs, ys, 10, 25, 30, 26), 1, 3, 48, 50);
    ExpectRanges(ZoomToPixelRect(xs, ys, 10, 25, 30, 25), 1, 3, 45, 55);
    ExpectRanges(PanRanges({0, 10, 0, 100}, 2.5, -10), 2.5, 12.5, -10, 90);
    ExpectRanges(ZoomAboutCentre({0, 10, 0, 100}, 2.0), 2.5, 7.5, 25, 75);
    ExpectRanges(ZoomAboutCentre({0, 10, 0, 100}, 0.0), 0, 10, 0, 100);
}

}  // namespace
}  // namespace sonara4
