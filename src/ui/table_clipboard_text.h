#pragma once

#include <string>
#include "data/report_rows.h"

namespace sonara4 {

// The report table as clipboard text: for each of the first rowCount rows, the left and
// the right cell, each padded with spaces to at least 12 characters and followed by a
// tab, the row ended by CR LF. Longer cells are not cut; a one-column table still gives
// a second cell of 12 spaces.
std::string TableClipboardText(const ReportRows& rows, int rowCount);

}  // namespace sonara4
