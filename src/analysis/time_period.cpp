/*
 * Joins periods in one pass after sorting by start: [0, 10), [5, 8) and [10, 12) become [0, 12).
 */
#include "analysis/time_period.h"

#include <algorithm>

namespace sonara4 {

std::vector<TimePeriod> MergedPeriods(std::vector<TimePeriod> periods)
{
    // A period with a NaN bound counts as empty too, so the sort never compares NaN.
    std::erase_if(periods, [](const TimePeriod& p) { return p.IsEmpty(); });
    std::sort(periods.begin(), periods.end(), [](const TimePeriod& a, const TimePeriod& b) { return a.from < b.from; });
    std::vector<TimePeriod> merged;
    for (const TimePeriod& p : periods) {
        if (!merged.empty() && p.from <= merged.back().to)
            merged.back().to = std::max(merged.back().to, p.to);
        else
            merged.push_back(p);
    }
    return merged;
}

}  // namespace sonara4
