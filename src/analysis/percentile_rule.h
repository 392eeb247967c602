#pragma once

#include <cstddef>

namespace sonara4 {

// LN, the level exceeded for N % of the counted time, by nearest rank: of the n levels of
// a period (each lasting one time step) in ascending order, the one at rank
// ceil((100 - N) x n / 100), counted from 1. The levels above it last at most N % of the
// time, and it is the lowest level for which that holds.
std::size_t ExceededLevelRank(int percent, std::size_t levelCount);

// The rule above in one sentence, as the results state it.
const char* PercentileRuleText();

}  // namespace sonara4
