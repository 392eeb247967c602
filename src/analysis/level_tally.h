#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/level_index.h"

namespace sonara4 {

// A level with the time its slot starts: seconds from the report's first start and
// clock time (NaN when the report has no readable date).
struct LevelAtTime {
    double db = 0.0;
    double seconds = 0.0;
    double clock = 0.0;
};

// What the levels of some rows give, each level counted as its class (at the range's
// limit when out of range). Numbers that do not exist without levels are empty.
struct TallyNumbers {
    std::size_t levels = 0;
    std::size_t underRange = 0;
    std::size_t overRange = 0;
    std::size_t notALevel = 0;    // level slots that hold a line that is not a level
    std::optional<double> leq;    // 10 log10 of the mean of 10^(L/10)
    std::optional<LevelAtTime> lmax;  // the first of the highest levels in row order
    std::optional<LevelAtTime> lmin;  // the first of the lowest
    std::optional<double> l10, l50, l90;  // see percentile_rule.h
};

// Counts the levels of runs of rows by class: one pass over the rows, one increment each.
// The counters are kept between periods and only those used are cleared, so that a short
// period costs no more than its rows.
class LevelTally {
public:
    explicit LevelTally(const LevelIndex& index);

    void Add(RowRun run);
    // The numbers of all rows added since the last call; the tally is empty afterwards.
    TallyNumbers Take();
    // The levels among rows, without counting them into the tally.
    std::size_t LevelsIn(RowRun run) const;

private:
    const LevelIndex& m_index;
    std::vector<std::uint32_t> m_counts;   // by code; the last one counts rows that are no level
    std::vector<std::size_t> m_firstRows;  // by code: the first row counted of it
    std::vector<std::uint32_t> m_used;     // codes counted at least once
};

}  // namespace sonara4
