/*
 * Finds the clock hours that the period's levels touch and runs the calculator once for each,
 * clipped to the period, so the first and last hour may be partial.
 */
#include "analysis/hourly_numbers.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace sonara4 {

std::vector<PeriodNumbers> HourlyNumbers(PeriodCalculator& calculator, TimePeriod period,
                                         const std::vector<TimePeriod>& exclusions)
{
    std::vector<PeriodNumbers> hours;
    const LevelIndex& index = calculator.Index();
    const double firstClock = index.FirstClock();
    if (std::isnan(firstClock)) return hours;
    // Counts hours on from the clock's zero, not within a day, so 10:00 on two days stays two
    // hours.
    auto hourOf = [&](std::size_t row) { return static_cast<long long>(std::floor(index.ClockAt(row) / 3600.0)); };
    std::set<long long> held;
    // Exclusions are left out here, so an hour whose levels are all excluded still gets its entry.
    // The set merges hours shared by two blocks.
    for (const RowRun& run : index.RowsIn(period, {}).counted)
        for (long long h = hourOf(run.begin); h <= hourOf(run.end - 1); ++h) held.insert(h);
    for (const long long h : held) {
        const double start = static_cast<double>(h) * 3600.0 - firstClock;
        const TimePeriod part{std::max(period.from, start), std::min(period.to, start + 3600.0)};
        hours.push_back(calculator.Numbers(part, exclusions));
    }
    return hours;
}

}  // namespace sonara4
