#pragma once

#include <string>

#include "data/report.h"

namespace sonara4 {

// What Copy to Clipboard puts on the clipboard for the table of a report: tab-separated
// lines that a spreadsheet pastes as numbers. A header line names the columns with their
// units, then one line per value with the columns of the export (a history level's
// date-time and its level, a band's frequency in Hz and its level, ...), numbers with a
// '.' decimal point and nothing else in their cell. A single-data report gives each
// field, its number (the text where it has none) and its unit. Lines end with CR LF.
// rowCount: the table rows shown, from the first.
std::string TableCopyText(const Report& report, int rowCount);

}  // namespace sonara4
