#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "data/level_reading.h"
#include "data/measuring_range.h"

namespace sonara4 {

// What a row of a Leq history table holds.
enum class HistoryRowKind : std::uint8_t { Level, UnderRange, OverRange, BlockStart, NotALevel };

// The time of a history row: seconds from the report's first start, and the instrument's
// clock time (see clock_time.h), NaN when the block's start could not be read as a date.
struct HistoryRowTime {
    double seconds = 0.0;
    double clock = std::numeric_limits<double>::quiet_NaN();
};

// One block of a history: its start row and when it started.
struct HistoryBlock {
    std::uint32_t startRow = 0;  // table row of its "Start Date-Time" row
    double seconds = 0.0;        // from the report's first start
    double clock = std::numeric_limits<double>::quiet_NaN();
};

// The rows of a Leq history as numbers, one entry per table row in the same order: a
// block start, a level or a line that is not a level. Level i of a block stands for the
// time [start + i x step, start + (i + 1) x step). A block whose start has no readable
// date follows on from the end of the block before it (the first one starts at 0 s).
//
// Held compactly (four bytes a row): a level is kept as its decimal digits and the
// number of them after the point, read back as the nearest double; the rare level whose
// digits do not fit is kept apart with its value.
class HistoryLevels {
public:
    // --- building, in row order
    void Reserve(std::size_t rows) { m_packed.reserve(rows); }
    void AddBlockStart(double clock);  // NaN: no readable date
    void AddLevel(const LevelReading& reading);
    void AddNotALevel();
    // Sets the time step and the measuring range and works out when each block started.
    void Finish(double stepSeconds, MeasuringRange range);
    void Clear();

    // --- reading
    std::size_t size() const { return m_packed.size(); }
    bool empty() const { return m_packed.empty(); }
    HistoryRowKind KindAt(std::size_t row) const;
    bool IsLevel(std::size_t row) const;  // a level, in range or not
    // The level of a level row; NaN for a block start or a line that is not a level.
    double LevelAt(std::size_t row) const;
    HistoryRowTime TimeAt(std::size_t row) const;
    // TimeAt for a reader that walks the rows in order: `block` holds the block of the row
    // read before (0 at first) and is moved on to this row's block, so that a walk over all
    // rows steps once per block instead of searching the blocks for every row.
    HistoryRowTime TimeAt(std::size_t row, std::size_t& block) const;
    std::size_t LevelCount() const { return m_levelCount; }
    double StepSeconds() const { return m_stepSeconds; }
    const MeasuringRange& Range() const { return m_range; }
    const std::vector<HistoryBlock>& Blocks() const { return m_blocks; }
    // The block that row belongs to (its start row at or before row).
    std::size_t BlockOf(std::size_t row) const;

private:
    enum Tag : std::uint32_t { kPacked = 0, kBlockStart = 1, kNotALevel = 2, kWide = 3 };
    static constexpr int kTagBits = 2;
    static constexpr int kDecimalBits = 4;
    static constexpr std::uint32_t kMaxPackedMantissa = (1u << (32 - kTagBits - kDecimalBits)) - 1;

    HistoryRowKind KindOfLevel(double level) const;
    HistoryRowTime TimeIn(const HistoryBlock& block, std::size_t row) const;

    std::vector<std::uint32_t> m_packed;
    std::vector<std::pair<std::uint32_t, double>> m_wideLevels;  // row, level; by row
    std::vector<HistoryBlock> m_blocks;
    std::size_t m_levelCount = 0;
    double m_stepSeconds = 0.0;
    MeasuringRange m_range;
};

}  // namespace sonara4
