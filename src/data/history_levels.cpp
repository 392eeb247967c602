#include "data/history_levels.h"

#include <algorithm>

namespace sonara4 {

void HistoryLevels::AddBlockStart(double clock)
{
    HistoryBlock block;
    block.startRow = static_cast<std::uint32_t>(packed_.size());
    block.clock = clock;
    blocks_.push_back(block);
    packed_.push_back(kBlockStart);
}

void HistoryLevels::AddLevel(const LevelReading& reading)
{
    ++levelCount_;
    if (reading.mantissaFits && reading.mantissa <= kMaxPackedMantissa) {
        const auto mantissa = static_cast<std::uint32_t>(reading.mantissa);
        const auto decimals = static_cast<std::uint32_t>(reading.decimals);
        packed_.push_back((mantissa << (kTagBits + kDecimalBits)) | (decimals << kTagBits) | kPacked);
        return;
    }
    wideLevels_.emplace_back(static_cast<std::uint32_t>(packed_.size()), reading.value);
    packed_.push_back(kWide);
}

void HistoryLevels::AddNotALevel() { packed_.push_back(kNotALevel); }

void HistoryLevels::Finish(double stepSeconds, MeasuringRange range)
{
    stepSeconds_ = stepSeconds;
    range_ = range;
    const double firstClock = blocks_.empty() ? std::numeric_limits<double>::quiet_NaN() : blocks_.front().clock;
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        HistoryBlock& block = blocks_[b];
        if (b == 0) {
            block.seconds = 0.0;
        } else if (!std::isnan(block.clock) && !std::isnan(firstClock)) {
            block.seconds = block.clock - firstClock;
        } else {
            // No date to place it by: it follows on from the levels of the block before.
            const HistoryBlock& before = blocks_[b - 1];
            const double levels = static_cast<double>(block.startRow - before.startRow - 1);
            block.seconds = before.seconds + levels * stepSeconds_;
            if (!std::isnan(before.clock) && std::isnan(block.clock) && !std::isnan(firstClock))
                block.clock = before.clock + levels * stepSeconds_;
        }
    }
}

void HistoryLevels::Clear()
{
    packed_.clear();
    wideLevels_.clear();
    blocks_.clear();
    levelCount_ = 0;
    stepSeconds_ = 0.0;
    range_ = {};
}

HistoryRowKind HistoryLevels::KindOfLevel(double level) const
{
    if (range_.IsUnderflow(level)) return HistoryRowKind::UnderRange;
    if (range_.IsOverflow(level)) return HistoryRowKind::OverRange;
    return HistoryRowKind::Level;
}

HistoryRowKind HistoryLevels::KindAt(std::size_t row) const
{
    switch (packed_[row] & ((1u << kTagBits) - 1)) {
    case kBlockStart: return HistoryRowKind::BlockStart;
    case kNotALevel: return HistoryRowKind::NotALevel;
    default: return KindOfLevel(LevelAt(row));
    }
}

bool HistoryLevels::IsLevel(std::size_t row) const
{
    const std::uint32_t tag = packed_[row] & ((1u << kTagBits) - 1);
    return tag == kPacked || tag == kWide;
}

double HistoryLevels::LevelAt(std::size_t row) const
{
    const std::uint32_t entry = packed_[row];
    switch (entry & ((1u << kTagBits) - 1)) {
    case kPacked:
        return DecimalValue(entry >> (kTagBits + kDecimalBits),
                            static_cast<int>((entry >> kTagBits) & ((1u << kDecimalBits) - 1)));
    case kWide: {
        const auto found = std::lower_bound(
            wideLevels_.begin(), wideLevels_.end(), row,
            [](const std::pair<std::uint32_t, double>& wide, std::size_t r) { return wide.first < r; });
        return found->second;
    }
    default: return std::numeric_limits<double>::quiet_NaN();
    }
}

std::size_t HistoryLevels::BlockOf(std::size_t row) const
{
    const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), row,
                                        [](std::size_t r, const HistoryBlock& block) { return r < block.startRow; });
    return after == blocks_.begin() ? 0 : static_cast<std::size_t>(after - blocks_.begin()) - 1;
}

HistoryRowTime HistoryLevels::TimeAt(std::size_t row) const
{
    if (blocks_.empty()) return {};
    const HistoryBlock& block = blocks_[BlockOf(row)];
    // A block start stands at its block's start, as does the block's first level.
    const double index = row > block.startRow ? static_cast<double>(row - block.startRow - 1) : 0.0;
    return {block.seconds + index * stepSeconds_, block.clock + index * stepSeconds_};
}

}  // namespace sonara4
