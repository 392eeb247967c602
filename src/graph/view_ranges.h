#pragma once

#include <optional>

#include "graph/graph_notify.h"
#include "graph/linear_scale.h"

namespace sonara4 {

// The rules that change the shown ranges: auto-range, fit, pan, band zoom and step zoom.
// All of them are pure functions of values (and pixel rectangles given as values).

// Fit modes (the menu commands "Fit width", "Fit height", "Fit Page").
enum FitMode : int { FIT_WIDTH = 4104, FIT_HEIGHT = 4105, FIT_PAGE = 4106 };

struct DataExtent {
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
};

// Auto-range: a point below the lower end of a range moves that end to v - |v x 0.1|, a
// point above the upper end moves it to v + |v x 0.1|; the lower end is the smaller of the
// two, whichever way the range runs. Returns the widened ranges, or nothing when the point
// lies inside. A point at 0 outside a range widens it to 0 exactly plus the zero-width rule.
std::optional<AxisRanges> AutoRangeForPoint(const AxisRanges& shown, double x, double y);

// Fit: width takes x from the data and keeps y; height the other way; page takes both and
// gives y a margin (a lower end not 0 drops by |whole part of 10 %|, 0 becomes -0.1; the
// upper end likewise up, 0 becomes 0.1). Ends that meet are widened by MakeUsableRange.
AxisRanges FitRanges(int mode, const AxisRanges& shown, const DataExtent& data);

// A range whose ends meet (or are not finite numbers) cannot be mapped onto pixels. Equal
// ends v become v -/+ |v| x 0.1 (or -0.1 .. 0.1 for v = 0); non-finite ends give 0 .. 10.
void MakeUsableRange(double& from, double& to);
AxisRanges MakeUsable(AxisRanges ranges);

// Pan: both ends of both ranges move by (dx, dy) in values.
AxisRanges PanRanges(const AxisRanges& shown, double dx, double dy);

// Step zoom about the centre of the shown ranges: factor 2 halves each range, 0.5 doubles it.
AxisRanges ZoomAboutCentre(const AxisRanges& shown, double factor);

// Band zoom: the ranges shown by a pixel rectangle (left, top, right, bottom) of the plot whose
// scales are given: x from the value at left to the value at right, y from the value at
// bottom to the value at top. A band without width or height gives a usable range around
// its value (MakeUsableRange).
AxisRanges ZoomToPixelRect(const LinearScale& xScale, const LinearScale& yScale, int left, int top, int right,
                           int bottom);

}  // namespace sonara4
