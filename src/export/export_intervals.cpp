/*
 * Cuts a table into row ranges of kExportLimit rows and describes each by the numbers of the
 * values in it. Ranges count table rows while descriptions count values, so ValuesBefore converts
 * one into the other.
 */
#include "export/export_intervals.h"

#include <algorithm>

namespace sonara4 {
namespace {

// Values in the table rows before row: the rows but a history's block starts.
int ValuesBefore(const Report& report, int row)
{
    if (report.kind != ReportKind::LeqHistory) return std::min(row, ExportValueCount(report));
    const auto& blocks = report.history.Blocks();
    // Finds the first block starting at or after row, so its position is the number of block
    // starts before row. The blocks must be in ascending order of startRow. With starts at rows 0
    // and 100, row 150 has 150 - 2 = 148 values before it.
    const auto starts = std::lower_bound(blocks.begin(), blocks.end(), row, [](const HistoryBlock& b, int r) {
        return static_cast<int>(b.startRow) < r;
    });
    return row - static_cast<int>(starts - blocks.begin());
}

std::string Description(const Report& report, RowRange range, int total)
{
    // For a history of 75002 rows with block starts at 0 and 40000, the range 30000 to 60000 gives
    // first = 29999 + 1 and last = 59998: "Levels 30000 to 59998 of 75000".
    const int first = ValuesBefore(report, range.start) + 1;
    const int last = ValuesBefore(report, range.end);
    // A range holding nothing but block starts has last one below first.
    if (last < first) return "No levels";
    return "Levels " + std::to_string(first) + " to " + std::to_string(last) + " of " + std::to_string(total);
}

}  // namespace

std::vector<ExportInterval> ExportIntervals(const Report& report)
{
    const int rowCount = static_cast<int>(report.rows.size());
    const int total = ExportValueCount(report);
    std::vector<ExportInterval> intervals;
    for (int k = 1; rowCount > 0; ++k) {
        const RowRange range{(k - 1) * kExportLimit, std::min(k * kExportLimit, rowCount)};
        intervals.push_back({"Interval  " + std::to_string(k), Description(report, range, total), range});
        if (range.end >= rowCount) break;
    }
    return intervals;
}

}  // namespace sonara4
