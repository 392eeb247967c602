#pragma once

#include <string>

#include "app/command_rules.h"
#include "app/session_state.h"

namespace sonara4 {

// Image of column 0 of a report table row. With the limit lines on and a Leq history or a
// reverberation report shown (shown: what the session document shows), a level row above a
// channel's upper limit or below its lower limit gets the out-of-limit image; "Start Date"
// rows never do. Otherwise requestedImage is kept.
// Rows and limits compare by their leading decimal number (0 when there is none).
int TableRowImage(std::string_view row, const SessionState& session, const DocumentFacts& shown,
                  int requestedImage);

}  // namespace sonara4
