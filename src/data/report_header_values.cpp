/*
 * Turns a report's header texts into numbers, then hands the time step and range to its history.
 * The parameter row, kind and timeStep must be filled beforehand, because the values are taken
 * from them.
 */
#include "data/report_header_values.h"

#include <cmath>
#include <string>

#include "base/numeric_value.h"
#include "data/report.h"

namespace sonara4 {

namespace {

// The numeric value of a header cell, or NaN for an empty one.
double CellValue(const Report& report, int column)
{
    const std::string cell = report.Parameter(column);
    // A cell without any digit gives NaN, so it stays distinct from a written 0.
    return cell.find_first_of("0123456789") == std::string::npos ? HeaderValues::kNone : NumericValue(cell);
}

}  // namespace

double StepSeconds(std::string_view timeStep)
{
    const double value = NumericValue(timeStep);
    // The negated comparison also catches NaN, which a plain value <= 0.0 would let through.
    if (!(value > 0.0) || !std::isfinite(value)) return HeaderValues::kNone;
    const std::size_t unit = timeStep.find_first_of("hms");
    if (unit == std::string_view::npos) return value;
    // Tested before the single "m": "250 ms" gives 0.25 s, where the minute rule would make it
    // 15000 s.
    if (timeStep.substr(unit, 2) == "ms") return value / 1000.0;
    if (timeStep[unit] == 'h') return value * 3600.0;
    if (timeStep[unit] == 'm') return value * 60.0;
    return value;
}

void ReadHeaderValues(Report& report, Revision revision)
{
    HeaderValues& header = report.header;
    header.gain = IntegerValue(report.Parameter(1));
    header.memoryUnit = IntegerValue(report.Parameter(2));
    header.range = MeasuringRangeForGain(header.gain, revision);
    if (report.kind == ReportKind::LeqHistory || report.kind == ReportKind::LeqStatistic) {
        header.timeStep = CellValue(report, 3);
        header.timeStepSeconds = StepSeconds(report.timeStep);
        header.noiseEventThreshold = CellValue(report, 4);
        if (report.kind == ReportKind::LeqStatistic) {
            header.l90 = CellValue(report, 5);
            header.l50 = CellValue(report, 6);
            header.l10 = CellValue(report, 7);
        }
    }
    // Comes last because it passes on the range and step set above; kinds without a time step pass
    // the NaN left by BeginReport.
    report.history.Finish(header.timeStepSeconds, header.range);
}

}  // namespace sonara4
