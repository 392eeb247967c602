#pragma once

#include <string>
#include <string_view>

#include "export/export_rows.h"

namespace sonara4 {

// The export as lines of text that a spreadsheet reads as numbers: the CSV file and the
// clipboard text share them. Numbers are written in their shortest exact form with a '.'
// decimal point whatever the locale, date-times as "YYYY/MM/DD HH:MM:SS".
struct TextLineFormat {
    char separator = ',';
    const char* lineEnd = "\n";
};

inline constexpr TextLineFormat kCsvLines{',', "\n"};
// Tab-separated lines, as spreadsheets paste them into cells.
inline constexpr TextLineFormat kTabSeparatedLines{'\t', "\r\n"};

// A field as written: quoted (with doubled quotes) when it holds the separator, a quote
// or a line end.
std::string DelimitedField(std::string_view text, char separator);

// A number in its shortest exact form, '.' as decimal point.
std::string ExportNumberText(double value);

// The header line of columns: their titles with units.
std::string ExportHeaderLine(const ExportColumns& columns, const TextLineFormat& format);

// One exported row as a line; a history level whose time is unknown has an empty date.
std::string ExportRowLine(const ExportColumns& columns, const ExportRow& row, const TextLineFormat& format);

// The header line and every row of source.
std::string ExportText(const ExportSource& source, const TextLineFormat& format);

}  // namespace sonara4
