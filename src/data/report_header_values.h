#pragma once

#include <string_view>

#include "base/revision.h"

namespace sonara4 {

struct Report;

// Fills report.header from the texts of the report's header list (and the measuring
// range from its gain and the revision), and gives the history its time step and range.
// Called once, when the report has been read.
void ReadHeaderValues(Report& report, Revision revision);

// Seconds of a time step text: its number in the unit of the first of "h", "m" and "s"
// that follows it ("10 s", "1 m", "1 h"; "ms" is milliseconds); seconds when it names
// none. NaN when the text holds no number above 0.
double StepSeconds(std::string_view timeStep);

}  // namespace sonara4
