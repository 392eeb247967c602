#include "data/point_readout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "data/measuring_range.h"
#include "base/numeric_value.h"
#include "data/report.h"
#include "base/text_slices.h"

namespace sonara4 {

namespace {

constexpr int kHistoryProgram = 1;
constexpr double kDecayStepMs = 1.25;

// printf-style formatting of one number and one text, of any length.
std::string FormatNumber(const char* format, double value, const std::string& unit)
{
    const int size = std::snprintf(nullptr, 0, format, value, unit.c_str());
    if (size <= 0) return {};
    std::string out(static_cast<size_t>(size) + 1, '\0');
    std::snprintf(out.data(), out.size(), format, value, unit.c_str());
    out.resize(static_cast<size_t>(size));
    return out;
}

// First column of table row index, or nothing when the table has no such row.
std::optional<std::string> TableCell(const Report& report, long long index)
{
    const long long count = std::min<long long>(report.tableRowCount, static_cast<long long>(report.rows.size()));
    if (index < 0 || index >= count) return std::nullopt;
    return Report::LeftCell(report.rows[static_cast<size_t>(index)]);
}

// The level text of a row (spaces removed), its value and whether the pointer's y matches it.
struct LevelMatch {
    std::string valueText;
    double level = 0.0;
    bool matched = false;
};

LevelMatch MatchLevel(const std::string& cell, double y)
{
    LevelMatch m;
    m.valueText = text::Remove(cell, ' ');
    m.level = NumericValue(m.valueText);
    const double tolerance = ReadoutTolerance(m.level);
    m.matched = m.level - tolerance < y && y < m.level + tolerance;
    return m;
}

std::string RangeEnding(const MeasuringRange& range, double level)
{
    std::string ending;
    if (range.IsUnderflow(level)) ending += " Underflow";
    if (range.IsOverflow(level)) ending += " Overflow";
    return ending;
}

}  // namespace

double ReadoutTolerance(double level)
{
    double tolerance = std::fabs(level * 0.1);
    if (tolerance <= 1.0) tolerance = 5.0;
    return tolerance;
}

void FormatPointReadout(std::string& readout, int program, Revision revision, const Report& report,
                        int& lastStartRow)
{
    const bool history = program == kHistoryProgram;
    const bool decay = program == ReverbProgram(revision);
    if (!history && !decay) return;

    const int m = text::Find(readout, '=');
    const int o = text::Find(readout, ',');
    if (m == text::npos || o == text::npos || m < 1 || o < 1) return;
    const int n = IntegerValue(text::Mid(readout, m + 1, o - m - 2));
    const double y = NumericValue(text::Mid(readout, o + 4));
    const MeasuringRange range = MeasuringRangeOf(report, revision);

    if (history) {
        const auto cell = TableCell(report, static_cast<long long>(n) + 1);
        if (!cell) {
            readout.clear();
            return;
        }
        if (text::Contains(*cell, "Start Date-Time")) {
            readout = *cell;
            lastStartRow = n;
            return;
        }
        const LevelMatch match = MatchLevel(*cell, y);
        const std::string timeStepField = report.Parameter(3);
        const int unitAt = text::FindOneOf(timeStepField, "hms");
        const std::string unit = unitAt == text::npos ? std::string() : text::Mid(timeStepField, unitAt, 1);
        const double timeStep = NumericValue(timeStepField);
        const long long timeIndex =
            (n > lastStartRow && lastStartRow != 0) ? static_cast<long long>(n) - lastStartRow - 1 : n;
        const std::string timeText = FormatNumber("%f %s", static_cast<double>(timeIndex) * timeStep, unit);
        readout = match.matched
                      ? "Value: " + match.valueText + " at " + timeText + RangeEnding(range, match.level)
                      : std::string();
        return;
    }

    const auto cell = TableCell(report, n);
    if (!cell) {
        readout.clear();
        return;
    }
    const LevelMatch match = MatchLevel(*cell, y);
    const std::string timeText = FormatNumber("%0.f %s", static_cast<double>(n) * kDecayStepMs, "ms");
    readout = match.matched ? "CH1: " + match.valueText + " at " + timeText + RangeEnding(range, match.level)
                            : std::string();
}

}  // namespace sonara4
