/*
 * Gives the text of a history row's time cell, trying the clock time first and then the seconds.
 */
#include "ui/history_time_column.h"

#include <cmath>
#include <cstdio>

#include "data/clock_time.h"

namespace sonara4 {

bool HasHistoryTimeColumn(const Report& report)
{
    return report.kind == ReportKind::LeqHistory;
}

std::string HistoryTimeText(const Report& report, std::size_t row)
{
    // The range check must precede the lookups by row below.
    if (!HasHistoryTimeColumn(report) || row >= report.history.size()) return {};
    if (report.history.KindAt(row) == HistoryRowKind::BlockStart) return {};
    const HistoryRowTime time = report.history.TimeAt(row);
    if (!std::isnan(time.clock)) return ClockTimeText(time.clock);
    if (std::isnan(time.seconds)) return {};
    char buffer[32];
    // %g drops trailing zeros: 90.0 gives "90 s".
    std::snprintf(buffer, sizeof buffer, "%g s", time.seconds);
    return buffer;
}

}  // namespace sonara4
