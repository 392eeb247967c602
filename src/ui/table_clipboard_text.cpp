/*
 * Builds the clipboard text row by row, passing both cells through the same padding step.
 */
#include "ui/table_clipboard_text.h"

#include <algorithm>

#include "data/report.h"

namespace sonara4 {

namespace {

void AppendCell(std::string& out, const std::string& cell)
{
    out += cell;
    // The test keeps the unsigned subtraction from wrapping on cells longer than 12 bytes.
    if (cell.size() < 12) out.append(12 - cell.size(), ' ');
    out += '\t';
}

}  // namespace

std::string TableClipboardText(const ReportRows& rows, int rowCount)
{
    std::string out;
    // A negative rowCount becomes 0 before the cast, which would otherwise make it huge.
    const size_t count = std::min(rows.size(), static_cast<size_t>(std::max(rowCount, 0)));
    for (size_t i = 0; i < count; ++i) {
        AppendCell(out, Report::LeftCell(rows[i]));
        AppendCell(out, Report::RightCell(rows[i]));
        out += "\r\n";
    }
    return out;
}

}  // namespace sonara4
