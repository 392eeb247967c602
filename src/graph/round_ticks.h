#pragma once

#include <functional>
#include <string>
#include <vector>

#include "graph/x_axis_labels.h"

namespace sonara4 {

// Ticks of a horizontal ruler at round values of a number or time axis (the kinds of
// XAxisLabels other than Scaled), spaced so that no two labels come closer than one blank:
// the step is the smallest round step whose labels fit between two ticks at the ruler's
// scale. The labels never carry a power of ten; the caption names the unit.
struct RoundTicks {
    std::vector<double> values;  // in axis units (x), ascending
    std::vector<std::string> labels;
    double step = 0.0;  // in axis units; 0 without ticks
    std::string caption;
};

// from..to is the value range across `length` pixels; unit is the axis unit (the caption of a
// Number axis); textWidth measures a text in the label font.
RoundTicks MakeRoundTicks(const XAxisLabels& labels, const std::string& unit, double from, double to, int length,
                          const std::function<int(const std::string&)>& textWidth);

// "hh:mm:ss" of a clock time (seconds on the instrument's clock), with one decimal of the
// seconds when tenths is set.
std::string ClockOfDayText(double clockTime, bool tenths);

}  // namespace sonara4
