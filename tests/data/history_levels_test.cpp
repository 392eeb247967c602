// The one reading of a level line, and the numbers and times of a Leq history's rows.
#include "data/history_levels.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/numeric_value.h"
#include "data/clock_time.h"
#include "data/level_reading.h"
#include "data/parser_test_session.h"

namespace sonara4 {
namespace {

using namespace sonara4::testing;

TEST(LevelReading, APlainDecimalNumberIsALevelAndNothingElse)
{
    const struct {
        const char* text;
        char before;
        bool isLevel;
        double value;
    } cases[] = {
        {"64.7", ' ', true, 64.7},   {"105", 0, true, 105},     {"0.3", ' ', true, 0.3},
        {"62.0 dB", 's', true, 62.0}, {"64.", ' ', true, 64},   {"1.5e2", ' ', false, 0},
        {"1e308", ' ', false, 0},    {"5", '-', false, 0},     {"5", '.', false, 0},
        {"64.7x", ' ', false, 0},    {"6.4.7", ' ', false, 0}, {"", ' ', false, 0},
        {"12345678901", ' ', true, 12345678901.0},  // more digits than the compact form holds
    };
    for (const auto& c : cases) {
        const LevelReading r = ReadLevelText(c.text, c.before);
        EXPECT_EQ(r.isLevel, c.isLevel) << c.text;
        if (c.isLevel) {
            EXPECT_EQ(r.value, c.value) << c.text;  // the nearest double: 0.3 is 0.3
        }
    }
    EXPECT_EQ(NumericValue("0.3 %"), 0.3);
}

TEST(ClockTime, DatesOfTheTableAndBack)
{
    const auto t = ClockTimeOfDate("2024/05/12  10:45:00");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(ClockTimeText(*t), "2024/05/12 10:45:00");
    EXPECT_EQ(ClockTimeText(*t + 86400.0 * 20 + 0.5), "2024/06/01 10:45:00.5");
    EXPECT_EQ(*ClockTimeOfDate("1970/01/01  00:00:01"), 1.0);
    EXPECT_EQ(*ClockTimeOfDate("2024/03/01 00:00:00") - *ClockTimeOfDate("2024/02/28 00:00:00"), 2 * 86400.0);
    for (const char* notADate : {"", "2024/02/30  10:00:00", "2024/05/12", "12 MAY 24  10:45:00", "2024/05/12  25:00:00"})
        EXPECT_FALSE(ClockTimeOfDate(notADate).has_value()) << notADate;
}

// The sample: time step 10 s, blocks at 07:00 (12 levels), 09:30 (7) and 00:00 next day.
TEST(HistoryLevels, EachLevelKnowsItsTimeFromItsBlockStart)
{
    const Report r = LoadSection(FixturePath("samples/leq_history_two_blocks.sal"), 1, kNew4410, kHistoryTable);
    const HistoryLevels& h = r.history;
    ASSERT_EQ(h.size(), r.rows.size());
    EXPECT_EQ(h.StepSeconds(), 10.0);
    ASSERT_EQ(h.Blocks().size(), 3u);
    EXPECT_EQ(h.LevelCount(), 34u);
    EXPECT_EQ(h.KindAt(0), HistoryRowKind::BlockStart);
    EXPECT_EQ(h.LevelAt(1), 58.7);
    EXPECT_EQ(h.KindAt(1), HistoryRowKind::UnderRange);  // gain 10: the range is 70 to 130 dB
    const struct {
        std::size_t row;
        double seconds;
        const char* clock;
    } cases[] = {{1, 0, "1998/10/05 07:00:00"},   {12, 110, "1998/10/05 07:01:50"}, {13, 9000, "1998/10/05 09:30:00"},
                 {14, 9000, "1998/10/05 09:30:00"}, {15, 9010, "1998/10/05 09:30:10"}, {22, 61200, "1998/10/06 00:00:00"}};
    for (const auto& c : cases) {
        const HistoryRowTime t = h.TimeAt(c.row);
        EXPECT_EQ(t.seconds, c.seconds) << c.row;
        EXPECT_EQ(ClockTimeText(t.clock), c.clock) << c.row;
    }
    // A reader that walks the rows with a block hint gets the same times, also when it
    // starts again from an earlier row or from a hint past the last block.
    std::size_t block = 0;
    for (const std::size_t row : {0, 1, 12, 13, 14, 22, 23, 33, 2, 14, 0}) {
        EXPECT_EQ(h.TimeAt(row, block).seconds, h.TimeAt(row).seconds) << row;
        EXPECT_EQ(block, h.BlockOf(row)) << row;
    }
    block = 99;
    EXPECT_EQ(h.TimeAt(15, block).seconds, 9010.0);
}

// A block start without a readable date follows on from the block before; lines that are
// not levels hold their time step.
TEST(HistoryLevels, BadLinesKeepTheirPlaceInTime)
{
    const Report r = LoadSection(FixturePath("parsers/bad_levels.sal"), 1, kNew4420, kHistoryTable);
    const HistoryLevels& h = r.history;
    using K = HistoryRowKind;
    const std::vector<K> kinds{K::BlockStart, K::UnderRange, K::BlockStart, K::Level,
                               K::NotALevel,  K::NotALevel,  K::NotALevel,  K::Level};
    ASSERT_EQ(h.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(h.KindAt(i), kinds[i]) << i;
    EXPECT_TRUE(std::isnan(h.LevelAt(4)));
    EXPECT_EQ(h.TimeAt(3).seconds, 10.0);
    EXPECT_EQ(ClockTimeText(h.TimeAt(3).clock), "2024/05/12 10:30:10");
    EXPECT_EQ(h.TimeAt(7).seconds, 50.0);
    EXPECT_EQ(h.LevelCount(), 3u);

    const Report none = LoadSection(FixturePath("parsers/bad_levels.sal"), 2, kNew4420, kHistoryTable);
    EXPECT_EQ(none.history.size(), 1u);  // "nan" ends the history before any level
    EXPECT_EQ(none.history.LevelCount(), 0u);
}

}  // namespace
}  // namespace sonara4
