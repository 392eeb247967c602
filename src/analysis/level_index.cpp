/*
 * Turns a level history into class codes, one per row, and finds the rows of a period by time. The
 * constructor does the costly pass: it lays out the blocks, gives each distinct level a
 * provisional class, then renumbers the classes by level and rewrites the codes. Afterwards the
 * index is only read: RowsIn picks the blocks, and AddRowsOfBlock splits their slots into counted
 * and excluded runs with the help of FirstSlotFrom. Period cuts compare against SlotStart, so
 * neighbouring periods that share a boundary neither lose nor repeat a slot.
 */
#include "analysis/level_index.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace sonara4 {

namespace {

// Means "no class yet" in the lookup tables, and "no level" in m_codes until the constructor's
// last loop.
constexpr std::uint32_t kUnsorted = std::numeric_limits<std::uint32_t>::max();
// Caps the size of the tenths table. With a wider range the table stays empty and levels within
// the range go through the hash.
constexpr long long kMaxTenths = 1 << 20;

struct LevelClass {
    double level;
    RangeSide side;
};

}  // namespace

LevelIndex::LevelIndex(const HistoryLevels& history)
{
    const double step = history.StepSeconds();
    // An unusable step becomes 0: the classes are still built, but HasTimes is false and RowsIn
    // finds no rows.
    m_step = step > 0.0 && std::isfinite(step) ? step : 0.0;

    const std::vector<HistoryBlock>& blocks = history.Blocks();
    m_firstClock = blocks.empty() ? std::numeric_limits<double>::quiet_NaN() : blocks.front().clock;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        Block block;
        // The start row holds no slot: with starts at rows 0 and 5, the first block has rows 1 to
        // 4, four slots.
        block.firstSlotRow = blocks[b].startRow + 1;
        const std::size_t end = b + 1 < blocks.size() ? blocks[b + 1].startRow : history.size();
        block.slotCount = end - block.firstSlotRow;
        block.seconds = blocks[b].seconds;
        block.clock = blocks[b].clock;
        // One overlap or step back in time is enough to switch off the block shortcuts in RowsIn
        // for the whole history.
        if (!m_blocks.empty() && block.seconds < SlotStart(m_blocks.back(), m_blocks.back().slotCount))
            m_blocksInOrder = false;
        m_blocks.push_back(block);
    }
    if (!m_blocks.empty()) {
        m_whole = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
        for (const Block& block : m_blocks) {
            m_whole.from = std::min(m_whole.from, block.seconds);
            m_whole.to = std::max(m_whole.to, SlotStart(block, block.slotCount));
        }
    }

    // Classes in the order first met, then sorted by level so that codes rise with it.
    const MeasuringRange range = history.Range();
    std::vector<LevelClass> classes;
    // Levels in tenths of a dB, as the instruments write them, find their class in a table;
    // any other level through a hash of its value.
    const long long lowestTenth = std::llround(range.lower * 10.0);
    // Both limits are included: a range of 20 to 140 dB needs 1201 entries.
    const long long tenthsInRange = std::llround(range.upper * 10.0) - lowestTenth + 1;
    std::vector<std::uint32_t> tenthCodes(tenthsInRange > 0 && tenthsInRange <= kMaxTenths ? tenthsInRange : 0,
                                          kUnsorted);
    std::unordered_map<std::uint64_t, std::uint32_t> withinCodes;
    std::uint32_t underCode = kUnsorted, overCode = kUnsorted;
    auto newClass = [&classes](double level, RangeSide side) {
        classes.push_back({level, side});
        return static_cast<std::uint32_t>(classes.size() - 1);
    };
    m_codes.resize(history.size());
    for (std::size_t row = 0; row < history.size(); ++row) {
        if (!history.IsLevel(row)) {
            m_codes[row] = kUnsorted;
            continue;
        }
        const double level = history.LevelAt(row);
        if (range.IsUnderflow(level)) {
            // The class takes the range's limit as its level, so all levels under range share one
            // class, kept apart from a level within range that equals the limit.
            if (underCode == kUnsorted) underCode = newClass(range.lower, RangeSide::Under);
            m_codes[row] = underCode;
        } else if (range.IsOverflow(level)) {
            if (overCode == kUnsorted) overCode = newClass(range.upper, RangeSide::Over);
            m_codes[row] = overCode;
        } else if (const long long tenths = std::llround(level * 10.0);
                   static_cast<double>(tenths) / 10.0 == level && tenths >= lowestTenth &&
                   tenths - lowestTenth < static_cast<long long>(tenthCodes.size())) {
            std::uint32_t& code = tenthCodes[static_cast<std::size_t>(tenths - lowestTenth)];
            if (code == kUnsorted) code = newClass(level, RangeSide::Within);
            m_codes[row] = code;
        } else {
            const auto [found, added] = withinCodes.try_emplace(std::bit_cast<std::uint64_t>(level), 0);
            if (added) found->second = newClass(level, RangeSide::Within);
            m_codes[row] = found->second;
        }
    }
    std::vector<std::uint32_t> order(classes.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&classes](std::uint32_t a, std::uint32_t b) {
        // At equal level the side decides, so the under-range class comes just before a level at
        // the lower limit and the over-range class just after one at the upper limit.
        if (classes[a].level != classes[b].level) return classes[a].level < classes[b].level;
        return classes[a].side < classes[b].side;
    });
    std::vector<std::uint32_t> codeOf(classes.size());
    // order leads from new code to provisional class, codeOf the other way. Levels first met as
    // 60, 50 give order {1, 0}, so the rows of 60 change from code 0 to 1.
    for (std::uint32_t code = 0; code < order.size(); ++code) {
        const LevelClass& c = classes[order[code]];
        codeOf[order[code]] = code;
        m_classLevels.push_back(c.level);
        m_classEnergies.push_back(std::pow(10.0, c.level / 10.0));
        m_classSides.push_back(c.side);
    }
    // This code equals the number of classes, which is known only now; hence the placeholder until
    // here.
    const std::uint32_t noLevel = NoLevelCode();
    for (std::uint32_t& code : m_codes) code = code == kUnsorted ? noLevel : codeOf[code];
}

double LevelIndex::SlotStart(const Block& block, std::size_t slot) const
{
    // The same sum as the history's row times, so that a period cut at a row's time
    // takes that row.
    return block.seconds + static_cast<double>(slot) * m_step;
}

const LevelIndex::Block& LevelIndex::BlockOfRow(std::size_t row) const
{
    // Finds the last block whose first slot is at or before the row. There must be at least one
    // block.
    const auto after = std::upper_bound(m_blocks.begin(), m_blocks.end(), row,
                                        [](std::size_t r, const Block& block) { return r < block.firstSlotRow; });
    return after == m_blocks.begin() ? m_blocks.front() : *(after - 1);
}

double LevelIndex::SecondsAt(std::size_t row) const
{
    const Block& block = BlockOfRow(row);
    return SlotStart(block, row - block.firstSlotRow);
}

double LevelIndex::ClockAt(std::size_t row) const
{
    const Block& block = BlockOfRow(row);
    return block.clock + static_cast<double>(row - block.firstSlotRow) * m_step;
}

std::size_t LevelIndex::FirstSlotFrom(const Block& block, double t) const
{
    // Only a guess, as the division can round to a neighbouring slot; the loops below correct it
    // against SlotStart. The step must be above 0, which RowsIn checks.
    double guess = std::ceil((t - block.seconds) / m_step);
    if (!(guess > 0.0)) guess = 0.0;
    // The limit is applied before the cast, because converting a double too large for the integer
    // type is undefined.
    std::size_t slot = guess >= static_cast<double>(block.slotCount) ? block.slotCount : static_cast<std::size_t>(guess);
    while (slot > 0 && SlotStart(block, slot - 1) >= t) --slot;
    while (slot < block.slotCount && SlotStart(block, slot) < t) ++slot;
    return slot;
}

void LevelIndex::AddRowsOfBlock(const Block& block, TimePeriod period, const std::vector<TimePeriod>& exclusions,
                                PeriodRows& rows) const
{
    // Both ends use the same search, which makes the period half-open: with slots at 0, 1, 2 and
    // so on, [2.5, 5) takes slots 3 and 4.
    const std::size_t first = FirstSlotFrom(block, period.from);
    const std::size_t last = FirstSlotFrom(block, period.to);
    if (first >= last) return;
    auto rowRun = [&block](std::size_t from, std::size_t to) {
        return RowRun{block.firstSlotRow + from, block.firstSlotRow + to};
    };
    // The first slot not yet put in a run; it only moves forward, so no slot lands in two runs.
    std::size_t cursor = first;
    auto exclusion = std::lower_bound(exclusions.begin(), exclusions.end(), SlotStart(block, first),
                                      [](const TimePeriod& e, double t) { return e.to <= t; });
    for (; exclusion != exclusions.end() && cursor < last; ++exclusion) {
        const std::size_t excludedFrom = std::max(FirstSlotFrom(block, exclusion->from), cursor);
        // The exclusions are sorted, so the later ones start beyond the last slot too.
        if (excludedFrom >= last) break;
        const std::size_t excludedTo = std::min(FirstSlotFrom(block, exclusion->to), last);
        // An exclusion that lies between two slot starts takes nothing out.
        if (excludedTo <= excludedFrom) continue;
        if (cursor < excludedFrom) rows.counted.push_back(rowRun(cursor, excludedFrom));
        rows.excluded.push_back(rowRun(excludedFrom, excludedTo));
        cursor = excludedTo;
    }
    if (cursor < last) rows.counted.push_back(rowRun(cursor, last));
}

PeriodRows LevelIndex::RowsIn(TimePeriod period, const std::vector<TimePeriod>& mergedExclusions) const
{
    PeriodRows rows;
    if (!HasTimes() || period.IsEmpty()) return rows;
    std::size_t b = 0;
    // The binary search needs block ends that rise, which holds only for blocks in order;
    // otherwise every block is looked at.
    if (m_blocksInOrder) {
        // Blocks that end before the period holds nothing of it are passed over.
        b = static_cast<std::size_t>(
            std::partition_point(m_blocks.begin(), m_blocks.end(),
                                 [&](const Block& block) { return SlotStart(block, block.slotCount) <= period.from; }) -
            m_blocks.begin());
    }
    for (; b < m_blocks.size(); ++b) {
        const Block& block = m_blocks[b];
        if (m_blocksInOrder && block.seconds >= period.to) break;
        // The report's first block follows no pause, and a block that starts exactly at the
        // period's start has its pause outside.
        if (b > 0 && period.from < block.seconds && block.seconds < period.to) ++rows.blockStartsInside;
        AddRowsOfBlock(block, period, mergedExclusions, rows);
    }
    return rows;
}

}  // namespace sonara4
