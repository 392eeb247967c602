#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/time_period.h"
#include "data/history_levels.h"

namespace sonara4 {

// Where a level lies against the report's measuring range.
enum class RangeSide : std::uint8_t { Under, Within, Over };

// A run of table rows [begin, end) of one block, each the slot of one level's time.
struct RowRun {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The rows of a period: those whose time slot starts in it, split into the runs that count
// and the runs that an excluded period takes out.
struct PeriodRows {
    std::vector<RowRun> counted;
    std::vector<RowRun> excluded;
    std::size_t blockStartsInside = 0;  // pauses: later blocks that start inside the period
};

// A Leq history prepared once for the numbers of any period: every row carries the code of
// its level class, a class being one level value as counted (a level under or over the
// measuring range counts at the range's limit) with its side of the range. Codes rise with
// the level, so a period's distribution is a count per code, and its energy the sum of
// count x energy over the few classes it holds: a period, or a change of its excluded
// periods, costs one pass over its rows with no logarithm or power per level.
//
// Level slot i of a block stands for [start + i x step, start + (i + 1) x step) and belongs
// to a period when its start lies in it; a line that is not a level holds its slot too.
class LevelIndex {
public:
    explicit LevelIndex(const HistoryLevels& history);

    // Whether the levels have times: the report gives a time step above 0.
    bool HasTimes() const { return m_step > 0.0; }
    double StepSeconds() const { return m_step; }
    // The clock time of the report's first start; NaN when it has no readable date.
    double FirstClock() const { return m_firstClock; }
    // From the earliest slot's start to the latest slot's end.
    TimePeriod Whole() const { return m_whole; }

    std::size_t ClassCount() const { return m_classLevels.size(); }
    // The code of a row that is no level: a block start or a line that is not a level.
    std::uint32_t NoLevelCode() const { return static_cast<std::uint32_t>(m_classLevels.size()); }
    const std::vector<std::uint32_t>& Codes() const { return m_codes; }
    double ClassLevel(std::uint32_t code) const { return m_classLevels[code]; }
    double ClassEnergy(std::uint32_t code) const { return m_classEnergies[code]; }
    RangeSide ClassSide(std::uint32_t code) const { return m_classSides[code]; }

    // Seconds from the report's first start and clock time of a level row's slot.
    double SecondsAt(std::size_t row) const;
    double ClockAt(std::size_t row) const;

    // The rows whose slots start in period, less those whose slots start in one of the
    // excluded periods (sorted and disjoint, see MergedPeriods), in row order.
    PeriodRows RowsIn(TimePeriod period, const std::vector<TimePeriod>& mergedExclusions) const;

private:
    struct Block {
        std::size_t firstSlotRow = 0;  // row of slot 0 (the row after the block's start row)
        std::size_t slotCount = 0;
        double seconds = 0.0;
        double clock = 0.0;
    };

    // The first slot of block whose start is at or after t (block.slotCount when none).
    std::size_t FirstSlotFrom(const Block& block, double t) const;
    double SlotStart(const Block& block, std::size_t slot) const;
    const Block& BlockOfRow(std::size_t row) const;
    void AddRowsOfBlock(const Block& block, TimePeriod period, const std::vector<TimePeriod>& exclusions,
                        PeriodRows& rows) const;

    std::vector<std::uint32_t> m_codes;
    std::vector<double> m_classLevels;
    std::vector<double> m_classEnergies;
    std::vector<RangeSide> m_classSides;
    std::vector<Block> m_blocks;
    bool m_blocksInOrder = true;  // each block starts at or after the end of the one before
    double m_step = 0.0;
    double m_firstClock = 0.0;
    TimePeriod m_whole;
};

}  // namespace sonara4
