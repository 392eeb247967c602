/*
 * Computes the rank behind LN in whole numbers, free of rounding errors, and states the rule as
 * text.
 */
#include "analysis/percentile_rule.h"

#include <algorithm>

namespace sonara4 {

std::size_t ExceededLevelRank(int percent, std::size_t levelCount)
{
    const std::size_t below = static_cast<std::size_t>(100 - std::clamp(percent, 0, 100));
    // Adding 99 rounds the division up: N = 10 with 15 levels gives 1449 / 100 = 14. The minimum
    // of 1 makes L100 the lowest level.
    return std::max<std::size_t>(1, (below * levelCount + 99) / 100);
}

const char* PercentileRuleText()
{
    return "nearest rank: LN is the level at rank ceil((100 - N) x n / 100) of the n counted levels in "
           "ascending order, the lowest level that the levels above it exceed for at most N % of the "
           "counted time";
}

}  // namespace sonara4
