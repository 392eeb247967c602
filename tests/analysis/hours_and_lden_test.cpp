// Clock hours of a period, and Ld, Le, Ln and Lden.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/day_evening_night.h"
#include "analysis/history_fixture.h"
#include "analysis/hourly_numbers.h"

namespace sonara4 {
namespace {

using testing::Clock;
using testing::MakeHistory;

// Period times are seconds from the start of the first block. The slots at 0 and 1 s fall in the
// hour from 10:00, those at 2 and 3 s in the hour from 11:00, and the later block starts at 9002
// s.
TEST(HourlyNumbers, ClockHoursSplitThePeriodAndPausesAreLeftOut)
{
    // 10:59:58 to 11:00:01 in one block, then a block at 13:30:00.
    const HistoryLevels history =
        MakeHistory({{"2024/05/12 10:59:58", {"60", "60", "80", "80"}}, {"2024/05/12 13:30:00", {"50"}}}, 1.0);
    PeriodCalculator calculator(history);
    // The exclusion from 3 to 4 s takes out the second 80 dB level, which starts at 11:00:01.
    const std::vector<PeriodNumbers> hours = HourlyNumbers(calculator, calculator.Index().Whole(), {{3.0, 4.0}});
    // The hour from 12:00 lies wholly in the pause and gets no entry, so three hours come back and
    // not four.
    ASSERT_EQ(hours.size(), 3u);
    const double start = Clock("2024/05/12 10:59:58");
    EXPECT_EQ(hours[0].period.from + start, Clock("2024/05/12 10:59:58"));  // cut to the period
    EXPECT_EQ(hours[0].period.to + start, Clock("2024/05/12 11:00:00"));
    EXPECT_EQ(hours[0].levels, 2u);
    EXPECT_DOUBLE_EQ(*hours[0].leq, 60.0);
    EXPECT_EQ(hours[1].period.from + start, Clock("2024/05/12 11:00:00"));
    EXPECT_EQ(hours[1].levels, 1u);
    EXPECT_EQ(hours[1].excludedLevels, 1u);
    EXPECT_EQ(hours[2].period.from + start, Clock("2024/05/12 13:00:00"));  // the hour, inside the period
    // The last slot starts at 13:30:00 and lasts one step of 1 s, which is where the whole period
    // ends.
    EXPECT_EQ(hours[2].period.to + start, Clock("2024/05/12 13:30:01"));
    EXPECT_DOUBLE_EQ(*hours[2].leq, 50.0);

    // Without a readable date there is no clock to cut hours by, and the result is empty.
    const HistoryLevels undated = MakeHistory({{"", {"60"}}}, 1.0);
    PeriodCalculator noClock(undated);
    EXPECT_TRUE(HourlyNumbers(noClock, noClock.Index().Whole(), {}).empty());
}

// A day of hourly levels from midnight: 50 dB at night, 60 by day, 55 in the evening.
std::vector<std::string> OneDay()
{
    std::vector<std::string> levels;
    // Twelve levels of 60 (hours 7 to 18), four of 55 (19 to 22) and eight of 50 (23 and 0 to 6).
    for (int h = 0; h < 24; ++h) levels.push_back(h >= 7 && h < 19 ? "60" : h >= 19 && h < 23 ? "55" : "50");
    return levels;
}

// The levels are chosen so that the penalties even them out: the evening gets 5 dB and the night
// 10 dB, so 55 + 5 and 50 + 10 both match the day's 60, and Lden must be 60 too. A missing or
// swapped penalty would move it.
TEST(Lden, AllThreePartsGiveLdenWithThePenalties)
{
    const HistoryLevels history = MakeHistory({{"2024/05/12 00:00:00", OneDay()}}, 3600.0);
    PeriodCalculator calculator(history);
    const LdenNumbers lden = LdenOfPeriod(calculator, calculator.Index().Whole(), {});
    EXPECT_DOUBLE_EQ(*lden.day.numbers.leq, 60.0);
    EXPECT_DOUBLE_EQ(*lden.evening.numbers.leq, 55.0);
    EXPECT_DOUBLE_EQ(*lden.night.numbers.leq, 50.0);
    EXPECT_EQ(lden.night.numbers.levels, 8u);  // 00-07 and 23-24
    // (12 x 10^6 + 4 x 10^6.0 + 8 x 10^6.0) / 24 = 10^6.
    ASSERT_TRUE(lden.lden);
    EXPECT_NEAR(*lden.lden, 60.0, 1e-9);
    // One note for each part in the order day, evening, night, with the time counted against the
    // time the period holds.
    EXPECT_EQ(lden.notes, (std::vector<std::string>{
                              "day 07-19: 12 h 00 min 00 s counted of 12 h 00 min 00 s in the period (100.0 %)",
                              "evening 19-23: 4 h 00 min 00 s counted of 4 h 00 min 00 s in the period (100.0 %)",
                              "night 23-07: 8 h 00 min 00 s counted of 8 h 00 min 00 s in the period (100.0 %)"}));

    // Other hours: day 06-18, evening 18-22, night 22-06.
    DayEveningNight shifted;
    // Each part now takes in one hour of another level. The day holds hour 6 at 50 dB and eleven
    // hours at 60; the night holds hour 22 at 55 dB and seven hours at 50.
    shifted.dayStart = 6, shifted.eveningStart = 18, shifted.nightStart = 22;
    const LdenNumbers moved = LdenOfPeriod(calculator, calculator.Index().Whole(), {}, shifted);
    EXPECT_EQ(moved.day.numbers.levels, 12u);
    EXPECT_NEAR(*moved.day.numbers.leq, 10.0 * std::log10((11 * 1e6 + 1e5) / 12.0), 1e-9);
    EXPECT_NEAR(*moved.night.numbers.leq, 10.0 * std::log10((7 * 1e5 + std::pow(10.0, 5.5)) / 8.0), 1e-9);
}

// The exclusion covers the slot that starts at 3600 s, the 70 dB one. The day keeps one level of
// 60 dB, 1 h of the 2 h in the period.
TEST(Lden, WithoutAllThreePartsThereIsNoLden)
{
    // Day hours only: 09:00 to 11:00, half of it excluded.
    const HistoryLevels history = MakeHistory({{"2024/05/12 09:00:00", {"60", "70"}}}, 3600.0);
    PeriodCalculator calculator(history);
    const LdenNumbers lden = LdenOfPeriod(calculator, calculator.Index().Whole(), {{3600.0, 7200.0}});
    // One part with a level is not enough: Lden stays empty, while the day's own Leq is still
    // given.
    EXPECT_FALSE(lden.lden);
    EXPECT_DOUBLE_EQ(*lden.day.numbers.leq, 60.0);
    EXPECT_FALSE(lden.evening.numbers.leq);
    EXPECT_EQ(lden.notes, (std::vector<std::string>{
                              "day 07-19: 1 h 00 min 00 s counted of 2 h 00 min 00 s in the period (50.0 %)",
                              "evening 19-23: not in the period", "night 23-07: not in the period",
                              "no Lden: the evening and the night hold no levels"}));
}

TEST(Lden, TheStartsMustGoRoundTheClockInOrder)
{
    // The starts may pass midnight once: 22, 2, 5 is a day from 22 to 2, an evening to 5 and a
    // night to 22. Equal starts leave a part without hours, 7, 23, 19 would go round the clock
    // twice, and 24 and -1 are no hours.
    const struct {
        int day, evening, night;
        bool valid;
    } cases[] = {{7, 19, 23, true}, {6, 18, 22, true}, {22, 2, 5, true}, {7, 7, 23, false},
                 {7, 23, 19, false}, {7, 19, 24, false}, {-1, 19, 23, false}};
    for (const auto& c : cases) {
        DayEveningNight parts;
        parts.dayStart = c.day, parts.eveningStart = c.evening, parts.nightStart = c.night;
        EXPECT_EQ(IsValidDayEveningNight(parts), c.valid) << c.day << "-" << c.evening << "-" << c.night;
    }
}

}  // namespace
}  // namespace sonara4
