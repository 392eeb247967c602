/*
 * Turns the first rows of a report's table into tab-separated text. Single-data reports are laid
 * out here as field, value and unit; other kinds go through ExportText with the same line format.
 */
#include "export/table_copy_text.h"

#include <algorithm>
#include <cmath>

#include "export/export_text_lines.h"

namespace sonara4 {
namespace {

constexpr TextLineFormat kLines = kTabSeparatedLines;

std::string SingleDataText(const Report& report, std::size_t rowCount)
{
    const auto field = [](const std::string& text) { return DelimitedField(text, kLines.separator); };
    std::string text = std::string("Field") + kLines.separator + "Value" + kLines.separator + "Unit" + kLines.lineEnd;
    // Both lists are read at the same index, so the shortest limit counts: 12 rows asked for, 10
    // values and 11 table rows give 10 lines.
    const std::size_t count = std::min({rowCount, report.singleData.size(), report.rows.size()});
    for (std::size_t i = 0; i < count; ++i) {
        const SingleDataValue& v = report.singleData[i];
        // NaN marks a field without a number.
        const std::string value = std::isnan(v.value) ? Report::RightCell(report.rows[i]) : ExportNumberText(v.value);
        text += field(v.quantity) + kLines.separator + field(value) + kLines.separator + field(v.unit) + kLines.lineEnd;
    }
    return text;
}

}  // namespace

std::string TableCopyText(const Report& report, int rowCount)
{
    // For a table of 40 rows, -1 becomes 0 and 500 becomes 40.
    const int rows = std::clamp(rowCount, 0, static_cast<int>(report.rows.size()));
    if (report.kind == ReportKind::SingleData) return SingleDataText(report, static_cast<std::size_t>(rows));
    return ExportText({&report, {0, rows}}, kLines);
}

}  // namespace sonara4
