#pragma once

#include "base/revision.h"

namespace sonara4 {

struct Report;

// The levels a report can hold without underflow or overflow: 60 dB above a lower limit
// that depends on the gain G and the instrument revision (80 - G in the new revision,
// 70 - G in the old one).
struct MeasuringRange {
    double lower = 0.0;
    double upper = 0.0;

    bool IsUnderflow(double level) const { return level < lower; }
    bool IsOverflow(double level) const { return level > upper; }
};

MeasuringRange MeasuringRangeForGain(int gain, Revision revision);
// G: the integer value of a report's Gain field (parameter row, column 1).
int GainOf(const Report& report);

// Range of a report: G is the integer value of its Gain field (parameter row, column 1).
MeasuringRange MeasuringRangeOf(const Report& report, Revision revision);

}  // namespace sonara4
