#pragma once

#include <cstddef>

#include "app/session_state.h"
#include "data/report.h"

namespace sonara4 {

// Image of column 0 of row `row` of a report's table. With the limit lines on and a Leq
// history or a reverberation report shown, a level above a channel's upper limit or below
// its lower limit gets the out-of-limit image; block starts and lines that are not levels
// never do. Otherwise requestedImage is kept. A limit is the leading decimal number of
// its text (0 when there is none).
int TableRowImage(const Report& report, std::size_t row, const SessionState& session, int requestedImage);

}  // namespace sonara4
