#pragma once

#include <string>

#include "base/revision.h"
#include "data/time_axis.h"

namespace sonara4 {

struct Report;

// Turns the graph panel's coordinate readout into the text shown for the point under the
// mouse, in place. x and y are the pointer's values as the readout shows them (rounded to
// the axes' precision) on the graph's time axis. On the samples axis the point is table row
// x (its whole part); on the clock and elapsed axes x is in seconds from the report's first
// start (ms for a decay) and the point is the level whose time interval holds x (a history
// without a usable time step is drawn on the samples axis and read so). For a Leq history it
// names the row's level and its time from the block start, or a block's start date-time
// (and remembers that row in lastStartRow, m_nLastStartRow); for a reverberation decay it
// names the decay level and its time at 1.25 ms steps. The level gets " Underflow" or
// " Overflow" when it lies outside the report's measuring range. When the level of the row
// does not match y within the tolerance, or the row is not a level, the text becomes
// empty. Other kinds of report keep the text unchanged. A point whose row the table does
// not have gives an empty text.
void FormatPointReadout(std::string& readout, double x, double y, const Report& report, int& lastStartRow,
                        TimeAxis axis = TimeAxis::Samples);

// Half-width of the band around a table level v within which the pointer matches it:
// a tenth of |v|, but 5 when that is 1 or less.
double ReadoutTolerance(double level);

}  // namespace sonara4
