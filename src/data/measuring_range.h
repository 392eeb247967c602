#pragma once

#include "base/revision.h"

namespace sonara4 {

// The levels a report can hold without underflow or overflow: 60 dB above a lower limit
// that depends on the gain G and the instrument revision (80 - G in the new revision,
// 70 - G in the old one).
struct MeasuringRange {
    double lower = 0.0;
    double upper = 0.0;

    bool IsUnderflow(double level) const { return level < lower; }
    bool IsOverflow(double level) const { return level > upper; }
};

// The range for the gain G, the integer value of a report's Gain field (its header
// values hold the range of the report; see report_header_values.h).
MeasuringRange MeasuringRangeForGain(int gain, Revision revision);

}  // namespace sonara4
