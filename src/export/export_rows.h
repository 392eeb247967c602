#pragma once

#include <limits>
#include <string>
#include <vector>

#include "data/report.h"
#include "data/report_kind.h"

namespace sonara4 {

// The spreadsheet export of a report table: a header row naming the columns with their
// units, then at most two columns of values. Column A holds the date-time of each level
// for a Leq history and numbers for the other kinds; column B holds numbers (the text of
// a history line that is not a level). A reverberation report has column A only; a
// single-data report exports nothing. The values are the report's numbers, never read
// back from its texts.

inline constexpr int kExportLimit = 30000;  // values per export

struct ExportRow {
    // Column A of a Leq history: the level's clock time (clock_time.h), NaN when its
    // block's start has no readable date.
    double clock = std::numeric_limits<double>::quiet_NaN();
    double a = 0;       // column A of the other kinds
    double b = 0;       // column B
    std::string textB;  // column B as text instead of b: a history line that is not a level
};

// The columns a report kind exports.
struct ExportColumns {
    int count = 0;          // 0, 1 or 2 columns to write
    bool clockInA = false;  // column A holds date-times (Leq history), else numbers
    std::string titleA;     // column titles with their units, for the header row
    std::string titleB;
};

ExportColumns ExportColumnsOf(ReportKind kind);

// Range [start, end) of table rows to export.
struct RowRange {
    int start = 0;
    int end = 0;
};

// The export of a range of a report's table, read one row at a time by the writers so
// that an export holds no copy of the rows. report must outlive it.
struct ExportSource {
    const Report* report = nullptr;
    RowRange range;

    ReportKind Kind() const { return report ? report->kind : ReportKind::None; }
    ExportColumns Columns() const { return ExportColumnsOf(Kind()); }
    // Calls visit for every exported row, in order, until it returns false; false when
    // stopped that way.
    template <typename Visit>
    bool ForEach(Visit&& visit) const;
};

// All exported rows at once, with their columns.
struct ExportTable {
    ReportKind kind = ReportKind::None;
    ExportColumns columns;
    std::vector<ExportRow> rows;
};

// Number of values: the table's rows but a history's block starts.
int ExportValueCount(const Report& report);

// Whether the export needs the user to choose an interval (more values than the limit).
bool ExportNeedsInterval(const Report& report);

// The range exported without an interval: the whole table for a Leq history, the first
// ExportValueCount rows for the other kinds.
RowRange WholeExportRange(const Report& report);

// The rows of range as they go to the sheet. In a Leq history a block start is not
// exported itself: every level carries its own date-time.
ExportTable BuildExportTable(const Report& report, RowRange range);

// The exported row of table row index of a report, or false for a row that gives none
// (a history's block start).
bool ExportRowAt(const Report& report, int index, ExportRow& out);

template <typename Visit>
bool ExportSource::ForEach(Visit&& visit) const
{
    if (!report || Columns().count == 0) return true;
    const int size = static_cast<int>(report->rows.size());
    const int end = range.end < size ? range.end : size;
    ExportRow row;
    for (int i = range.start < 0 ? 0 : range.start; i < end; ++i)
        if (ExportRowAt(*report, i, row) && !visit(static_cast<const ExportRow&>(row))) return false;
    return true;
}

}  // namespace sonara4
