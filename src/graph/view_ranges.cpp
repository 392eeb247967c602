/*
 * Computes new axis ranges from the shown ones and keeps no state. Results pass through
 * MakeUsable, which replaces ends that are not finite and widens ends that meet; auto-range
 * returns nothing when no end moved, and step zoom hands back the shown ranges for an unusable
 * factor.
 */
#include "graph/view_ranges.h"

#include <cmath>

namespace sonara4 {

namespace {

// Widens one range for value v; true if an end moved.
bool WidenFor(double& from, double& to, double v)
{
    // References keep a reversed range reversed: 10..0 widened for 20 becomes 22..0. A NaN fails
    // both comparisons and moves nothing.
    double& lower = from <= to ? from : to;
    double& upper = from <= to ? to : from;
    if (v < lower) {
        lower = v - std::fabs(v * 0.1);
        return true;
    }
    if (v > upper) {
        upper = v + std::fabs(v * 0.1);
        return true;
    }
    return false;
}

// The margin is truncated to a whole number: 57 gives 52, while 7 stays 7 because 0.7 truncates to
// 0.
double MarginBelow(double v) { return v != 0.0 ? v - std::fabs(std::trunc(v * 0.1)) : -0.1; }
double MarginAbove(double v) { return v != 0.0 ? v + std::fabs(std::trunc(v * 0.1)) : 0.1; }

}  // namespace

void MakeUsableRange(double& from, double& to)
{
    // The width is tested too, since finite ends such as -1e308 and 1e308 overflow when
    // subtracted.
    if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(to - from)) {
        from = 0.0;
        to = 10.0;
        return;
    }
    if (from != to) return;
    const double v = from;
    // The absolute value keeps from below to for negative values: -50 gives -55..-45.
    const double half = v != 0.0 ? std::fabs(v) * 0.1 : 0.1;
    from = v - half;
    to = v + half;
}

AxisRanges MakeUsable(AxisRanges ranges)
{
    MakeUsableRange(ranges.xFrom, ranges.xTo);
    MakeUsableRange(ranges.yFrom, ranges.yTo);
    return ranges;
}

std::optional<AxisRanges> AutoRangeForPoint(const AxisRanges& shown, double x, double y)
{
    AxisRanges r = shown;
    const bool xChanged = WidenFor(r.xFrom, r.xTo, x);
    const bool yChanged = WidenFor(r.yFrom, r.yTo, y);
    if (!xChanged && !yChanged) return std::nullopt;
    return MakeUsable(r);
}

AxisRanges FitRanges(int mode, const AxisRanges& shown, const DataExtent& data)
{
    AxisRanges r = shown;
    if (mode == FIT_WIDTH || mode == FIT_PAGE) {
        r.xFrom = data.minX;
        r.xTo = data.maxX;
    }
    if (mode == FIT_HEIGHT || mode == FIT_PAGE) {
        r.yFrom = data.minY;
        r.yTo = data.maxY;
    }
    if (mode == FIT_PAGE) {
        r.yFrom = MarginBelow(r.yFrom);
        r.yTo = MarginAbove(r.yTo);
    }
    return MakeUsable(r);
}

AxisRanges PanRanges(const AxisRanges& shown, double dx, double dy)
{
    return MakeUsable({shown.xFrom + dx, shown.xTo + dx, shown.yFrom + dy, shown.yTo + dy});
}

AxisRanges ZoomAboutCentre(const AxisRanges& shown, double factor)
{
    // Written as a negation so that a NaN factor is refused as well.
    if (!(factor > 0.0) || !std::isfinite(factor)) return shown;
    const auto zoom = [factor](double from, double to, double& outFrom, double& outTo) {
        // Halving before adding avoids overflow with large ends. For 0..10 and factor 2, centre 5
        // and half 2.5 give 2.5..7.5.
        const double centre = from / 2.0 + to / 2.0;
        const double half = (to / 2.0 - from / 2.0) / factor;
        outFrom = centre - half;
        outTo = centre + half;
    };
    AxisRanges r;
    zoom(shown.xFrom, shown.xTo, r.xFrom, r.xTo);
    zoom(shown.yFrom, shown.yTo, r.yFrom, r.yTo);
    return MakeUsable(r);
}

AxisRanges ZoomToPixelRect(const LinearScale& xScale, const LinearScale& yScale, int left, int top, int right,
                           int bottom)
{
    return MakeUsable({xScale.ToValue(left), xScale.ToValue(right), yScale.ToValue(bottom), yScale.ToValue(top)});
}

}  // namespace sonara4
