#include "export/export_rows.h"

#include <algorithm>
#include <cmath>

#include "data/numeric_value.h"
#include "data/report.h"

namespace sonara4 {
namespace {

std::string WithoutStars(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '*'), text.end());
    return text;
}

double CellNumber(const std::string& cell)
{
    return NumericValue(WithoutStars(cell));
}

// A band given in kHz, in Hz. The product is rounded to a millionth so that a band such
// as "3.15k" gives 3150 and not the nearest binary neighbour of it.
double FrequencyInHertz(const std::string& cell)
{
    const double value = CellNumber(cell);
    if (cell.find('k') == std::string::npos) return value;
    return std::round(value * 1000.0 * 1e6) / 1e6;
}

bool IsValueRow(const std::string& row)
{
    return !row.empty() && Report::LeftCell(row).size() < kStartDateRowLength;
}

void AddHistoryRows(const std::vector<std::string>& rows, RowRange range, ExportTable& table)
{
    std::string pendingDate;
    bool afterDate = false;
    for (int i = range.start; i < range.end; ++i) {
        const std::string& row = rows[static_cast<std::size_t>(i)];
        if (row.empty()) continue;
        const std::string left = Report::LeftCell(row);
        if (left.size() >= kStartDateRowLength) {
            pendingDate = left;
            afterDate = true;
            continue;
        }
        ExportRow out;
        out.text = afterDate ? pendingDate : kNoStartDate;
        out.b = NumericValue(left);
        table.rows.push_back(std::move(out));
        afterDate = false;
    }
}

}  // namespace

int ExportValueCount(const std::vector<std::string>& rows)
{
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), IsValueRow));
}

bool ExportNeedsInterval(const std::vector<std::string>& rows)
{
    return ExportValueCount(rows) > kExportLimit;
}

RowRange WholeExportRange(const std::vector<std::string>& rows, ReportKind kind)
{
    if (kind == ReportKind::LeqHistory) return {0, static_cast<int>(rows.size())};
    return {0, ExportValueCount(rows)};
}

ExportTable BuildExportTable(const std::vector<std::string>& rows, ReportKind kind, RowRange range)
{
    ExportTable table;
    table.kind = kind;
    range.start = std::clamp(range.start, 0, static_cast<int>(rows.size()));
    range.end = std::clamp(range.end, range.start, static_cast<int>(rows.size()));
    switch (kind) {
    case ReportKind::LeqHistory:
        table.columns = 2;
        table.textInA = true;
        table.titleA = "Start Date-Time";
        table.titleB = "Leq (dB)";
        AddHistoryRows(rows, range, table);
        return table;
    case ReportKind::LeqStatistic:
        table.columns = 2;
        table.titleA = "Leq (dB)";
        table.titleB = "Percentage (%)";
        break;
    case ReportKind::Spectrum:
        table.columns = 2;
        table.titleA = "Freq (Hz)";
        table.titleB = "Leq (dB)";
        break;
    case ReportKind::Reverb:
        table.columns = 1;
        table.titleA = "Value (dB)";
        break;
    case ReportKind::SingleData:
    case ReportKind::None:
        return table;
    }
    for (int i = range.start; i < range.end; ++i) {
        const std::string& row = rows[static_cast<std::size_t>(i)];
        const std::string left = Report::LeftCell(row);
        ExportRow out;
        out.a = kind == ReportKind::Spectrum ? FrequencyInHertz(left) : CellNumber(left);
        if (table.columns == 2) out.b = CellNumber(Report::RightCell(row));
        table.rows.push_back(std::move(out));
    }
    return table;
}

}  // namespace sonara4
