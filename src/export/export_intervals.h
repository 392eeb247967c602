#pragma once

#include <string>
#include <vector>

#include "export/export_rows.h"

namespace sonara4 {

// One row of the interval list offered when a table holds more values than one export
// takes: "Interval  k" and "Data from a to b " over all table rows (start-date rows
// included), in steps of the export limit.
struct ExportInterval {
    std::string label;
    std::string description;
    RowRange range;
};

// The intervals of a table of rowCount rows; none for an empty table. The last interval
// ends at rowCount.
std::vector<ExportInterval> ExportIntervals(int rowCount);

}  // namespace sonara4
