/*
 * Builds a report's header list and table layout, and picks values out of text lines. BeginReport
 * has to come first, since AddParameterRow sizes its row by the header columns set there.
 * SetParameter writes only into a row that AddParameterRow has already appended. FinishTable
 * belongs after the last row, as it copies the row count of that moment.
 */
#include "data/report_body_helpers.h"

#include "base/text_slices.h"

namespace sonara4::body {

using text::Contains;
using text::Find;

void BeginReport(Report& report, const std::string& title, std::vector<ReportColumn> headerColumns,
                 std::vector<ReportColumn> tableColumns)
{
    // The rows and numbers are emptied here, but program, kind, startDate, timeStep and messages
    // keep what they held.
    report.rows.clear();
    report.tableRowCount = 0;
    report.header = {};
    report.history.Clear();
    report.statistics.clear();
    report.spectrum.clear();
    report.decay.clear();
    report.singleData.clear();
    report.headerColumns = std::move(headerColumns);
    report.tableColumns = std::move(tableColumns);
    report.headerRows.clear();
    if (!title.empty()) report.headerRows.push_back({kReportImage, {title}});
    report.headerRows.push_back({kNoImage, {}});
}

void AddParameterRow(Report& report, const std::string& date)
{
    HeaderRow row{kValueRowImage, std::vector<std::string>(report.headerColumns.size())};
    if (!row.cells.empty()) row.cells[0] = date;
    report.headerRows.push_back(std::move(row));
}

void SetParameter(Report& report, int column, const std::string& value)
{
    for (HeaderRow& row : report.headerRows) {
        if (row.image != kValueRowImage) continue;
        if (column >= 0 && column < static_cast<int>(row.cells.size()))
            row.cells[static_cast<size_t>(column)] = value;
        return;
    }
}

void FinishTable(Report& report)
{
    report.tableRowCount = static_cast<int>(report.rows.size());
}

std::string MicrophoneGain(const std::string& line, const std::string& otherwise)
{
    const int microphone = Find(line, "MICROPHONE");
    if (microphone == text::npos) return otherwise;
    const int gain = Find(line, "GAIN", microphone + 20);
    if (gain == text::npos) return {};
    // Five covers the four letters of "GAIN" and the one character after them.
    return text::Mid(line, gain + 5);
}

std::optional<std::string> LabelValueSplit(const std::string& line)
{
    const int p = text::FindDigit(line);
    if (p == text::npos) return std::nullopt;
    // In "Leq 65.3" the first digit is at 4, so the result is "Leq#65.3".
    return text::Left(line, p - 1) + "#" + text::Mid(line, p);
}

bool ReadUntilContains(TextLineReader& file, std::string& buffer, const char* marker,
                       const char* otherMarker)
{
    while (file.ReadLine(buffer)) {
        // The matching line stays in buffer for the caller, and the next ReadLine goes on after
        // it.
        if (Contains(buffer, marker) || (otherMarker && Contains(buffer, otherMarker))) return true;
    }
    return false;
}

}  // namespace sonara4::body
