#pragma once

namespace sonara4 {

// How the horizontal ruler labels its ticks.
enum class XLabelKind {
    Scaled,     // the 1-2-5 ticks, labels factor x value x 10^-E and the caption "unit E<n>"
    Number,     // round values in the axis unit, labelled as they are, the unit as caption
    ClockTime,  // x in seconds: ticks at round clock times labelled hh:mm:ss
    Elapsed,    // x in seconds: round values in s, min or h (whichever suits the range)
};

// The horizontal ruler's labelling, set by whoever fills the graph window model.
struct XAxisLabels {
    XLabelKind kind = XLabelKind::Scaled;
    float factor = 1.0f;       // Scaled only
    double clockOrigin = 0.0;  // ClockTime only: the clock time (seconds, see ClockTimeOfDate) at x = 0
};

}  // namespace sonara4
