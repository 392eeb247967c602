#pragma once

#include <string>
#include <vector>

namespace sonara4 {

// The report table as clipboard text: for each of the first rowCount rows, the left and
// the right cell, each padded with spaces to at least 12 characters and followed by a
// tab, the row ended by CR LF. Longer cells are not cut; a one-column table still gives
// a second cell of 12 spaces.
std::string TableClipboardText(const std::vector<std::string>& rows, int rowCount);

}  // namespace sonara4
