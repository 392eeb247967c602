/*
 * Keeps a level history as one packed entry per row, whose low tag bits tell block starts, packed
 * levels, wide levels and rows without a level apart. Rows are appended first; Finish then places
 * the blocks in time and sets the step and range that the time and kind queries use, so it has to
 * follow the last addition. No row stores its time: it is worked out from the distance to its
 * block's start.
 */
#include "data/history_levels.h"

#include <algorithm>

namespace sonara4 {

void HistoryLevels::AddBlockStart(double clock)
{
    HistoryBlock block;
    block.startRow = static_cast<std::uint32_t>(m_packed.size());
    block.clock = clock;
    m_blocks.push_back(block);
    m_packed.push_back(kBlockStart);
}

void HistoryLevels::AddLevel(const LevelReading& reading)
{
    ++m_levelCount;
    // The limit is checked before the cast and shift, which could otherwise lose high bits of the
    // mantissa.
    if (reading.mantissaFits && reading.mantissa <= kMaxPackedMantissa) {
        const auto mantissa = static_cast<std::uint32_t>(reading.mantissa);
        const auto decimals = static_cast<std::uint32_t>(reading.decimals);
        m_packed.push_back((mantissa << (kTagBits + kDecimalBits)) | (decimals << kTagBits) | kPacked);
        return;
    }
    // The size before the push is this level's row; rows only grow, so the list stays sorted for
    // LevelAt's binary search.
    m_wideLevels.emplace_back(static_cast<std::uint32_t>(m_packed.size()), reading.value);
    m_packed.push_back(kWide);
}

void HistoryLevels::AddNotALevel() { m_packed.push_back(kNotALevel); }

void HistoryLevels::Finish(double stepSeconds, MeasuringRange range)
{
    m_stepSeconds = stepSeconds;
    m_range = range;
    const double firstClock = m_blocks.empty() ? std::numeric_limits<double>::quiet_NaN() : m_blocks.front().clock;
    for (std::size_t b = 0; b < m_blocks.size(); ++b) {
        HistoryBlock& block = m_blocks[b];
        if (b == 0) {
            block.seconds = 0.0;
        } else if (!std::isnan(block.clock) && !std::isnan(firstClock)) {
            block.seconds = block.clock - firstClock;
        } else {
            // No date to place it by: it follows on from the levels of the block before.
            const HistoryBlock& before = m_blocks[b - 1];
            // The block start fills a row itself, hence the - 1: starts at rows 0 and 61 leave 60
            // rows, which at a 2 second step is 120 seconds. Rows without a level count too.
            const double levels = static_cast<double>(block.startRow - before.startRow - 1);
            block.seconds = before.seconds + levels * m_stepSeconds;
            // The clock filled in here serves as before.clock on the next pass, so a run of
            // undated blocks chains on.
            if (!std::isnan(before.clock) && std::isnan(block.clock) && !std::isnan(firstClock))
                block.clock = before.clock + levels * m_stepSeconds;
        }
    }
}

void HistoryLevels::Clear()
{
    m_packed.clear();
    m_wideLevels.clear();
    m_blocks.clear();
    m_levelCount = 0;
    m_stepSeconds = 0.0;
    m_range = {};
}

HistoryRowKind HistoryLevels::KindOfLevel(double level) const
{
    if (m_range.IsUnderflow(level)) return HistoryRowKind::UnderRange;
    if (m_range.IsOverflow(level)) return HistoryRowKind::OverRange;
    return HistoryRowKind::Level;
}

HistoryRowKind HistoryLevels::KindAt(std::size_t row) const
{
    switch (m_packed[row] & ((1u << kTagBits) - 1)) {
    case kBlockStart: return HistoryRowKind::BlockStart;
    case kNotALevel: return HistoryRowKind::NotALevel;
    default: return KindOfLevel(LevelAt(row));
    }
}

bool HistoryLevels::IsLevel(std::size_t row) const
{
    const std::uint32_t tag = m_packed[row] & ((1u << kTagBits) - 1);
    return tag == kPacked || tag == kWide;
}

// Gives NaN for block starts and rows without a level.
double HistoryLevels::LevelAt(std::size_t row) const
{
    const std::uint32_t entry = m_packed[row];
    switch (entry & ((1u << kTagBits) - 1)) {
    case kPacked:
        return DecimalValue(entry >> (kTagBits + kDecimalBits),
                            static_cast<int>((entry >> kTagBits) & ((1u << kDecimalBits) - 1)));
    case kWide: {
        const auto found = std::lower_bound(
            m_wideLevels.begin(), m_wideLevels.end(), row,
            [](const std::pair<std::uint32_t, double>& wide, std::size_t r) { return wide.first < r; });
        return found->second;
    }
    default: return std::numeric_limits<double>::quiet_NaN();
    }
}

// Steps back one from the first block that starts after the row: with starts 0 and 61, row 60
// gives block 0 and row 61 gives block 1.
std::size_t HistoryLevels::BlockOf(std::size_t row) const
{
    const auto after = std::upper_bound(m_blocks.begin(), m_blocks.end(), row,
                                        [](std::size_t r, const HistoryBlock& block) { return r < block.startRow; });
    return after == m_blocks.begin() ? 0 : static_cast<std::size_t>(after - m_blocks.begin()) - 1;
}

HistoryRowTime HistoryLevels::TimeIn(const HistoryBlock& block, std::size_t row) const
{
    // A block start stands at its block's start, as does the block's first level.
    const double index = row > block.startRow ? static_cast<double>(row - block.startRow - 1) : 0.0;
    return {block.seconds + index * m_stepSeconds, block.clock + index * m_stepSeconds};
}

HistoryRowTime HistoryLevels::TimeAt(std::size_t row) const
{
    if (m_blocks.empty()) return {};
    return TimeIn(m_blocks[BlockOf(row)], row);
}

// block carries the last position between calls: later rows are reached by stepping forward, which
// spares a scan in row order the search, while an earlier row or an index out of range goes
// through BlockOf.
HistoryRowTime HistoryLevels::TimeAt(std::size_t row, std::size_t& block) const
{
    if (m_blocks.empty()) return {};
    if (block >= m_blocks.size() || m_blocks[block].startRow > row)
        block = BlockOf(row);
    else
        while (block + 1 < m_blocks.size() && m_blocks[block + 1].startRow <= row) ++block;
    return TimeIn(m_blocks[block], row);
}

}  // namespace sonara4
