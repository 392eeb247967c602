#include "data/point_readout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <optional>

#include "data/report.h"

namespace sonara4 {

namespace {

constexpr int kTimeStepColumn = 3;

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

// The row index of a pointer x: its whole part, toward zero, held within int.
long long RowOf(double x)
{
    if (std::isnan(x)) return 0;
    return static_cast<long long>(std::clamp(std::trunc(x), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// The table text of a row, without its spaces (as the readout names a level).
std::string ValueText(const Report& report, std::size_t row)
{
    std::string text(report.rows[row].substr(0, report.rows[row].find('#')));
    std::erase(text, ' ');
    return text;
}

bool Matches(double level, double y)
{
    const double tolerance = ReadoutTolerance(level);
    return level - tolerance < y && y < level + tolerance;
}

std::string RangeEnding(const MeasuringRange& range, double level)
{
    std::string ending;
    if (range.IsUnderflow(level)) ending += " Underflow";
    if (range.IsOverflow(level)) ending += " Overflow";
    return ending;
}

// Whether row is one the table shows.
bool Shown(const Report& report, long long row)
{
    const long long count = std::min<long long>(report.tableRowCount, static_cast<long long>(report.rows.size()));
    return row >= 0 && row < count;
}

std::string HistoryReadout(const Report& report, long long n, double y, int& lastStartRow)
{
    const long long row = n + 1;  // row 0 is the first block start
    if (!Shown(report, row)) return {};
    const auto r = static_cast<std::size_t>(row);
    const HistoryLevels& history = report.history;
    if (history.KindAt(r) == HistoryRowKind::BlockStart) {
        lastStartRow = static_cast<int>(n);
        return std::string(report.rows[r]);
    }
    if (!history.IsLevel(r)) return {};
    const double level = history.LevelAt(r);
    if (!Matches(level, y)) return {};
    // The time names the unit letter of the Time step cell and counts steps from the block
    // start last pointed at.
    const std::string timeStepField = report.Parameter(kTimeStepColumn);
    const std::size_t unitAt = timeStepField.find_first_of("hms");
    const std::string unit = unitAt == std::string::npos ? std::string() : timeStepField.substr(unitAt, 1);
    const double timeStep = std::isnan(report.header.timeStep) ? 0.0 : report.header.timeStep;
    const long long timeIndex = (n > lastStartRow && lastStartRow != 0) ? n - lastStartRow - 1 : n;
    const std::string timeText = FormatNumber("%f %s", static_cast<double>(timeIndex) * timeStep, unit);
    return "Value: " + ValueText(report, r) + " at " + timeText + RangeEnding(report.header.range, level);
}

std::string DecayReadout(const Report& report, long long n, double y)
{
    if (!Shown(report, n) || n >= static_cast<long long>(report.decay.size())) return {};
    const DecayLevel& decay = report.decay[static_cast<std::size_t>(n)];
    if (!Matches(decay.level, y)) return {};
    const std::string timeText = FormatNumber("%0.f %s", decay.milliseconds, "ms");
    return "CH1: " + ValueText(report, static_cast<std::size_t>(n)) + " at " + timeText +
           RangeEnding(report.header.range, decay.level);
}

bool HasStepTimes(const HistoryLevels& history)
{
    const double step = history.StepSeconds();
    return std::isfinite(step) && step > 0.0 && !history.Blocks().empty();
}

// The level row of a history whose time interval [time, time + step) holds x (seconds from
// the first start); nothing in a pause, before the first level or after the last.
std::optional<std::size_t> HistoryRowAtTime(const HistoryLevels& history, double x)
{
    if (!std::isfinite(x)) return std::nullopt;
    const std::vector<HistoryBlock>& blocks = history.Blocks();
    const double step = history.StepSeconds();
    // The last block that started at or before x (blocks are few).
    std::optional<std::size_t> block;
    for (std::size_t b = 0; b < blocks.size(); ++b)
        if (blocks[b].seconds <= x) block = b;
    if (!block) return std::nullopt;
    const double index = std::floor((x - blocks[*block].seconds) / step);
    const std::size_t end = *block + 1 < blocks.size() ? blocks[*block + 1].startRow : history.size();
    const double row = static_cast<double>(blocks[*block].startRow) + 1.0 + index;
    if (!(row < static_cast<double>(end))) return std::nullopt;
    return static_cast<std::size_t>(row);
}

// The decay row whose interval [ms, ms + step) holds x (ms); -1 before the first row and
// after the last row's interval (its step that of the row before it).
long long DecayRowAtTime(const std::vector<DecayLevel>& decay, double x)
{
    if (!std::isfinite(x)) return -1;
    const auto after = std::upper_bound(decay.begin(), decay.end(), x,
                                        [](double ms, const DecayLevel& level) { return ms < level.milliseconds; });
    if (after == decay.end() && decay.size() >= 2) {
        const double lastStep = decay.back().milliseconds - decay[decay.size() - 2].milliseconds;
        if (x >= decay.back().milliseconds + lastStep) return -1;
    }
    return static_cast<long long>(after - decay.begin()) - 1;
}

}  // namespace

double ReadoutTolerance(double level)
{
    double tolerance = std::fabs(level * 0.1);
    if (tolerance <= 1.0) tolerance = 5.0;
    return tolerance;
}

void FormatPointReadout(std::string& readout, double x, double y, const Report& report, int& lastStartRow,
                        TimeAxis axis)
{
    const bool samples = axis == TimeAxis::Samples;
    if (report.kind == ReportKind::LeqHistory) {
        if (samples || !HasStepTimes(report.history)) {
            readout = HistoryReadout(report, RowOf(x), y, lastStartRow);
            return;
        }
        // The level row whose interval holds x, read as from its own block's start.
        const std::optional<std::size_t> row = HistoryRowAtTime(report.history, x);
        if (!row) {
            readout.clear();
            return;
        }
        int blockStart = static_cast<int>(report.history.Blocks()[report.history.BlockOf(*row)].startRow) - 1;
        readout = HistoryReadout(report, static_cast<long long>(*row) - 1, y, blockStart);
    } else if (report.kind == ReportKind::Reverb) {
        readout = DecayReadout(report, samples ? RowOf(x) : DecayRowAtTime(report.decay, x), y);
    }
}

}  // namespace sonara4
