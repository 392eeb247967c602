#pragma once

#include <string>
#include <vector>

#include "export/export_rows.h"

namespace sonara4 {

// Why the user is asked to choose an interval.
inline constexpr const char* kIntervalNeededText =
    "A workbook takes at most 30000 levels at a time; choose the range to export.";

// One row of the interval list offered when a table holds more values than one export
// takes: "Interval  k" and the values it holds, "Levels 30001 to 60000 of 75000". The
// intervals step over all table rows (a history's block starts included) in steps of the
// export limit, so none holds more values than one export takes.
struct ExportInterval {
    std::string label;
    std::string description;
    RowRange range;
};

// The intervals of a report's table; none for an empty table. The last interval ends at
// the table's end.
std::vector<ExportInterval> ExportIntervals(const Report& report);

}  // namespace sonara4
