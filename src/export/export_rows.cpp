/*
 * Maps table rows of a report to export rows and says which columns each report kind has.
 * ExportRowAt does the conversion for a single row; ExportSource::ForEach calls it over a range,
 * and BuildExportTable collects what ForEach visits. A false from ExportRowAt makes ForEach skip
 * that row and go on, whereas a false from the visitor ends the loop.
 */
#include "export/export_rows.h"

namespace sonara4 {

int ExportValueCount(const Report& report)
{
    const int rows = static_cast<int>(report.rows.size());
    if (report.kind != ReportKind::LeqHistory) return rows;
    // Each block takes one table row for its start, which holds no level: 1000 rows in 3 blocks
    // are 997 values.
    return rows - static_cast<int>(report.history.Blocks().size());
}

bool ExportNeedsInterval(const Report& report)
{
    return ExportValueCount(report) > kExportLimit;
}

RowRange WholeExportRange(const Report& report)
{
    // The end is a row index, not a value count: using ExportValueCount here would cut off as many
    // rows at the end as there are blocks.
    if (report.kind == ReportKind::LeqHistory) return {0, static_cast<int>(report.rows.size())};
    return {0, ExportValueCount(report)};
}

ExportColumns ExportColumnsOf(ReportKind kind)
{
    switch (kind) {
    case ReportKind::LeqHistory: return {2, true, "Date time", "Leq (dB)"};
    case ReportKind::LeqStatistic: return {2, false, "Leq (dB)", "Percentage (%)"};
    case ReportKind::Spectrum: return {2, false, "Freq (Hz)", "Leq (dB)"};
    case ReportKind::Reverb: return {1, false, "Value (dB)", ""};
    case ReportKind::SingleData:
    case ReportKind::None: break;
    }
    // A column count of 0 makes ForEach visit nothing and ExportHeaderLine return an empty text.
    return {};
}

bool ExportRowAt(const Report& report, int index, ExportRow& out)
{
    // A negative index becomes a huge unsigned number, so the size checks below reject it too.
    const auto row = static_cast<std::size_t>(index);
    // ForEach passes the same row object each time. Without this reset, a textB left from an
    // earlier history line would be written in place of the next level's number.
    out = ExportRow{};
    switch (report.kind) {
    case ReportKind::LeqHistory: {
        if (row >= report.history.size()) return false;
        const HistoryRowKind kind = report.history.KindAt(row);
        if (kind == HistoryRowKind::BlockStart) return false;
        out.clock = report.history.TimeAt(row).clock;
        if (kind == HistoryRowKind::NotALevel)
            out.textB = std::string(report.rows[row]);
        else
            out.b = report.history.LevelAt(row);
        return true;
    }
    case ReportKind::LeqStatistic:
        if (row >= report.statistics.size()) return false;
        out.a = report.statistics[row].level;
        out.b = report.statistics[row].percent;
        return true;
    case ReportKind::Spectrum:
        if (row >= report.spectrum.size()) return false;
        out.a = report.spectrum[row].hertz;
        out.b = report.spectrum[row].level;
        return true;
    case ReportKind::Reverb:
        if (row >= report.decay.size()) return false;
        out.a = report.decay[row].level;
        return true;
    case ReportKind::SingleData:
    case ReportKind::None: break;
    }
    return false;
}

ExportTable BuildExportTable(const Report& report, RowRange range)
{
    ExportTable table{report.kind, ExportColumnsOf(report.kind), {}};
    // The visitor always returns true, so the whole range is collected; the rows are copied
    // because ForEach reuses its row.
    ExportSource{&report, range}.ForEach([&table](const ExportRow& row) {
        table.rows.push_back(row);
        return true;
    });
    return table;
}

}  // namespace sonara4
