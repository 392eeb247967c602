#include "export/export_rows.h"

#include <algorithm>
#include <cmath>

#include "base/numeric_value.h"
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

bool IsValueRow(std::string_view row)
{
    return !row.empty() && Report::LeftCell(row).size() < kStartDateRowLength;
}

}  // namespace

int ExportValueCount(const ReportRows& rows)
{
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), IsValueRow));
}

bool ExportNeedsInterval(const ReportRows& rows)
{
    return ExportValueCount(rows) > kExportLimit;
}

RowRange WholeExportRange(const ReportRows& rows, ReportKind kind)
{
    if (kind == ReportKind::LeqHistory) return {0, static_cast<int>(rows.size())};
    return {0, ExportValueCount(rows)};
}

ExportColumns ExportColumnsOf(ReportKind kind)
{
    switch (kind) {
    case ReportKind::LeqHistory: return {2, true, "Start Date-Time", "Leq (dB)"};
    case ReportKind::LeqStatistic: return {2, false, "Leq (dB)", "Percentage (%)"};
    case ReportKind::Spectrum: return {2, false, "Freq (Hz)", "Leq (dB)"};
    case ReportKind::Reverb: return {1, false, "Value (dB)", ""};
    case ReportKind::SingleData:
    case ReportKind::None: break;
    }
    return {};
}

bool ExportRowAt(const ExportSource& source, int index, ExportRowState& state, ExportRow& out)
{
    const std::string_view row = (*source.rows)[static_cast<std::size_t>(index)];
    if (source.kind == ReportKind::LeqHistory) {
        if (row.empty()) return false;
        std::string left = Report::LeftCell(row);
        if (left.size() >= kStartDateRowLength) {
            state.pendingDate = std::move(left);
            state.afterDate = true;
            return false;
        }
        out.text = state.afterDate ? state.pendingDate : std::string(kNoStartDate);
        out.a = 0;
        out.b = NumericValue(left);
        state.afterDate = false;
        return true;
    }
    const std::string left = Report::LeftCell(row);
    out.a = source.kind == ReportKind::Spectrum ? FrequencyInHertz(left) : CellNumber(left);
    out.b = source.kind == ReportKind::Reverb ? 0 : CellNumber(Report::RightCell(row));
    return true;
}

ExportTable BuildExportTable(const ReportRows& rows, ReportKind kind, RowRange range)
{
    const ExportColumns columns = ExportColumnsOf(kind);
    ExportTable table{kind, columns.count, columns.textInA, columns.titleA, columns.titleB, {}};
    ExportSource{&rows, kind, range}.ForEach([&table](const ExportRow& row) {
        table.rows.push_back(row);
        return true;
    });
    return table;
}

}  // namespace sonara4
