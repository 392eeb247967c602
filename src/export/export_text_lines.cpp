/*
 * Formats export columns and rows as delimited lines, with the separator and line end taken from a
 * TextLineFormat. ExportText joins the header and all rows into one string, while a caller that
 * writes as it goes can use the header and row functions directly. Both need the same columns for
 * header and rows, so that the fields line up.
 */
#include "export/export_text_lines.h"

#include <charconv>
#include <cmath>

#include "data/clock_time.h"

namespace sonara4 {
std::string ExportNumberText(double value)
{
    // The shortest exact form of a double takes at most 24 characters, so to_chars cannot run out
    // of room. It adds no terminating zero, hence the string is built up to result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string DelimitedField(std::string_view text, char separator)
{
    // The separator is part of the search set, so a comma forces quotes in CSV but not in
    // tab-separated text.
    if (text.find_first_of(std::string("\"\r\n") + separator) == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        // An inner quote is written twice: say "hi" becomes "say ""hi""".
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string ExportHeaderLine(const ExportColumns& columns, const TextLineFormat& format)
{
    if (columns.count == 0) return {};
    std::string line = DelimitedField(columns.titleA, format.separator);
    if (columns.count == 2) line += format.separator + DelimitedField(columns.titleB, format.separator);
    return line + format.lineEnd;
}

std::string ExportRowLine(const ExportColumns& columns, const ExportRow& row, const TextLineFormat& format)
{
    std::string line;
    if (columns.clockInA)
        line = std::isnan(row.clock) ? std::string() : ClockTimeText(row.clock);
    else
        line = ExportNumberText(row.a);
    // Text takes precedence over the number: b is written only when textB is empty. The separator
    // is written even after an empty date, which keeps column B in its place.
    if (columns.count == 2)
        line += format.separator + (row.textB.empty() ? ExportNumberText(row.b) : DelimitedField(row.textB, format.separator));
    return line + format.lineEnd;
}

std::string ExportText(const ExportSource& source, const TextLineFormat& format)
{
    const ExportColumns columns = source.Columns();
    std::string text = ExportHeaderLine(columns, format);
    source.ForEach([&](const ExportRow& row) {
        text += ExportRowLine(columns, row, format);
        return true;
    });
    return text;
}

}  // namespace sonara4
