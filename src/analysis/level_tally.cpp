/*
 * Counts rows by class code and derives Leq, extremes and percentiles from the counts alone. Add
 * can be called for many runs; Take then goes through the used codes in ascending order, which is
 * ascending level, and clears them for the next period. LevelsIn leaves the counters alone, so it
 * can be called between the two.
 */
#include "analysis/level_tally.h"

#include <algorithm>
#include <cmath>

#include "analysis/percentile_rule.h"

namespace sonara4 {

LevelTally::LevelTally(const LevelIndex& index)
    : m_index(index), m_counts(index.ClassCount() + 1, 0), m_firstRows(index.ClassCount() + 1, 0)
{
}

void LevelTally::Add(RowRun run)
{
    const std::uint32_t* codes = m_index.Codes().data();
    std::uint32_t* counts = m_counts.data();
    for (std::size_t row = run.begin; row < run.end; ++row) {
        const std::uint32_t code = codes[row];
        // A count of 0 marks the first meeting in this period. Runs must be added in row order for
        // this to be the earliest row.
        if (counts[code]++ == 0) {
            m_used.push_back(code);
            m_firstRows[code] = row;
        }
    }
}

std::size_t LevelTally::LevelsIn(RowRun run) const
{
    const std::uint32_t noLevel = m_index.NoLevelCode();
    const std::uint32_t* codes = m_index.Codes().data();
    return static_cast<std::size_t>(std::count_if(codes + run.begin, codes + run.end,
                                                  [noLevel](std::uint32_t code) { return code != noLevel; }));
}

TallyNumbers LevelTally::Take()
{
    TallyNumbers numbers;
    std::sort(m_used.begin(), m_used.end());
    const std::uint32_t noLevel = m_index.NoLevelCode();
    // The code for no level is above all class codes, so after the sort it can only be last.
    // Removing it keeps it out of the energy and lmax.
    if (!m_used.empty() && m_used.back() == noLevel) {
        numbers.notALevel = m_counts[noLevel];
        m_counts[noLevel] = 0;
        m_used.pop_back();
    }
    double energy = 0.0;
    for (const std::uint32_t code : m_used) {
        const std::size_t count = m_counts[code];
        numbers.levels += count;
        energy += static_cast<double>(count) * m_index.ClassEnergy(code);
        if (m_index.ClassSide(code) == RangeSide::Under) numbers.underRange += count;
        if (m_index.ClassSide(code) == RangeSide::Over) numbers.overRange += count;
    }
    if (numbers.levels > 0) {
        // The mean is taken over energies: one level of 50 and one of 60 give 57.4, not 55.
        numbers.leq = 10.0 * std::log10(energy / static_cast<double>(numbers.levels));
        auto atTime = [this](std::uint32_t code) {
            const std::size_t row = m_firstRows[code];
            return LevelAtTime{m_index.ClassLevel(code), m_index.SecondsAt(row), m_index.ClockAt(row)};
        };
        numbers.lmin = atTime(m_used.front());
        numbers.lmax = atTime(m_used.back());
        const std::size_t ranks[] = {ExceededLevelRank(10, numbers.levels), ExceededLevelRank(50, numbers.levels),
                                     ExceededLevelRank(90, numbers.levels)};
        std::optional<double>* results[] = {&numbers.l10, &numbers.l50, &numbers.l90};
        std::size_t below = 0;
        for (const std::uint32_t code : m_used) {
            // Holds the number of levels up to and including this class. Ten levels have ranks 9,
            // 5 and 1 for L10, L50 and L90; with class counts 3, 4, 3 the sums 3, 7, 10 give L90
            // the first class, L50 the second and L10 the third.
            below += m_counts[code];
            for (int k = 0; k < 3; ++k)
                if (!*results[k] && below >= ranks[k]) *results[k] = m_index.ClassLevel(code);
        }
    }
    // m_firstRows needs no clearing, as the next first count overwrites it.
    for (const std::uint32_t code : m_used) m_counts[code] = 0;
    m_used.clear();
    return numbers;
}

}  // namespace sonara4
