#pragma once

#include <string>

#include "base/revision.h"

namespace sonara4 {

struct Report;

// Turns the graph panel's coordinate readout "x=<index>, y=<level>" into the text shown
// for the point under the mouse, in place. For a Leq history (program 1) it names the
// table row's level and its time from the block start, or a block's start date-time (and
// remembers that row in lastStartRow, m_nLastStartRow); for the reverberation program of
// the revision it names the decay level and its time at 1.25 ms steps. The level gets
// " Underflow" or " Overflow" when it lies outside the report's measuring range. When the
// level of the row does not match the pointer's y within the tolerance the text becomes
// empty. Other programs, and readouts without "=" and "," after their first character,
// keep the text unchanged. A point whose row the table does not have gives an empty text.
void FormatPointReadout(std::string& readout, int program, Revision revision, const Report& report,
                        int& lastStartRow);

// Half-width of the band around a table level v within which the pointer matches it:
// a tenth of |v|, but 5 when that is 1 or less.
double ReadoutTolerance(double level);

}  // namespace sonara4
