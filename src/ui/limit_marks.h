#pragma once

#include <string>

#include "app/session_state.h"

namespace sonara4 {

// Image of column 0 of a report table row. With the limit lines on and a Leq history
// shown, a level row above a channel's upper limit or below its lower limit gets the
// out-of-limit image; "Start Date" rows never do. Otherwise requestedImage is kept.
// Rows and limits compare by their leading decimal number (0 when there is none).
int TableRowImage(const std::string& row, const SessionState& session, int requestedImage);

}  // namespace sonara4
