#pragma once

#include <string>
#include <vector>

#include "ui/report_kind.h"

namespace sonara4 {

// The spreadsheet export of a report table: at most two columns written from A1 down.
// Column A holds texts for a Leq history (the start date of each block, else " -- ") and
// numbers for the other kinds; column B holds numbers. A reverberation report has column
// A only; a single-data report exports nothing.

inline constexpr int kExportLimit = 30000;  // values per export
inline constexpr const char* kNoStartDate = " -- ";

// A row of the report table whose left cell is this long or longer is a start-date row
// of a Leq history ("Start Date-Time :" followed by a date); shorter non-empty rows hold
// values.
inline constexpr std::size_t kStartDateRowLength = 25;

struct ExportRow {
    std::string text;  // column A of a Leq history
    double a = 0;      // column A of the other kinds
    double b = 0;      // column B
};

struct ExportTable {
    ReportKind kind = ReportKind::None;
    int columns = 0;            // 0, 1 or 2 columns to write
    bool textInA = false;       // column A holds text (Leq history), else numbers
    std::string titleA;         // column titles with their units, for the CSV header line
    std::string titleB;
    std::vector<ExportRow> rows;
};

// Range [start, end) of table rows to export.
struct RowRange {
    int start = 0;
    int end = 0;
};

// Number of values: non-empty rows whose left cell is shorter than a start-date row.
int ExportValueCount(const std::vector<std::string>& rows);

// Whether the export needs the user to choose an interval (more values than the limit).
bool ExportNeedsInterval(const std::vector<std::string>& rows);

// The range exported without an interval: the whole table for a Leq history, the first
// ExportValueCount rows for the other kinds.
RowRange WholeExportRange(const std::vector<std::string>& rows, ReportKind kind);

// The rows of range as they go to the sheet. "*" is removed before numbers are read,
// except in a Leq history; a frequency whose text contains "k" is read in kHz and
// exported in Hz. In a Leq history a start-date row is not exported itself: its text
// goes to column A of the value row that follows it; other value rows get " -- ".
ExportTable BuildExportTable(const std::vector<std::string>& rows, ReportKind kind, RowRange range);

}  // namespace sonara4
