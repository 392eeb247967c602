// The numbers of a period of a Leq history on hand-worked tables.
#include "analysis/period_numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/history_fixture.h"
#include "analysis/percentile_rule.h"

namespace sonara4 {
namespace {

using testing::BlockLines;
using testing::Clock;
using testing::MakeHistory;

constexpr double kWholeTime = 1e9;
// Reaches far to both sides of zero, because a block dated before the first one has negative
// times.
const TimePeriod kAll{-kWholeTime, kWholeTime};

// The reference for Leq, worked out apart from the calculator: levels are averaged as energies,
// not as decibels. For 60 and 70 dB that is (10^6 + 10^7) / 2 = 5.5 x 10^6, about 67.4 dB, where
// the plain mean would be 65. The list must not be empty.
double EnergyMean(std::initializer_list<double> levels)
{
    double sum = 0.0;
    for (double l : levels) sum += std::pow(10.0, l / 10.0);
    return 10.0 * std::log10(sum / static_cast<double>(levels.size()));
}

// Runs small tables through the calculator and compares each number with one worked by hand. For
// two levels the ascending ranks are ceil(1.8) = 2 for L10, and ceil(1.0) = 1 and ceil(0.2) = 1
// for L50 and L90, which gives 70, 60 and 60.
TEST(PeriodNumbers, HandWorkedTables)
{
    const struct {
        const char* what;
        std::vector<std::string> levels;
        double leq, lmax, lmin, l10, l50, l90;
    } cases[] = {
        {"a constant level gives that level", {"62.5", "62.5", "62.5", "62.5"}, 62.5, 62.5, 62.5, 62.5, 62.5, 62.5},
        {"two levels 10 dB apart give their energy mean", {"60", "70"}, EnergyMean({60, 70}), 70, 60, 70, 60, 60},
        {"one level", {"55.5"}, 55.5, 55.5, 55.5, 55.5, 55.5, 55.5},
        // Ascending ranks ceil(0.9 x 10) = 9, ceil(0.5 x 10) = 5, ceil(0.1 x 10) = 1.
        {"ten levels", {"44", "41", "50", "43", "45", "49", "42", "47", "46", "48"},
         EnergyMean({41, 42, 43, 44, 45, 46, 47, 48, 49, 50}), 50, 41, 49, 45, 41},
        // Ranks ceil(2.7) = 3, ceil(1.5) = 2, ceil(0.3) = 1.
        {"three levels", {"50", "60", "40"}, EnergyMean({40, 50, 60}), 60, 40, 60, 50, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A step of 2 s keeps the duration apart from the number of levels, so that mixing them up
        // would show.
        const HistoryLevels history = MakeHistory({{"2024/05/12 10:00:00", c.levels}}, 2.0);
        PeriodCalculator calculator(history);
        const PeriodNumbers n = calculator.Numbers(kAll, {});
        const double count = static_cast<double>(c.levels.size());
        EXPECT_EQ(n.levels, c.levels.size());
        EXPECT_DOUBLE_EQ(n.durationSeconds, 2.0 * count);
        // Stops here when a number is missing, since the lines below dereference the optionals.
        ASSERT_TRUE(n.leq && n.sel && n.lmax && n.lmin && n.l10 && n.l50 && n.l90);
        EXPECT_NEAR(*n.leq, c.leq, 1e-9);
        // SEL packs the energy of the whole duration into one second: ten levels of 2 s last 20 s
        // and add about 13 dB to Leq.
        EXPECT_NEAR(*n.sel, c.leq + 10.0 * std::log10(2.0 * count), 1e-9);
        EXPECT_DOUBLE_EQ(n.lmax->db, c.lmax);
        EXPECT_DOUBLE_EQ(n.lmin->db, c.lmin);
        EXPECT_DOUBLE_EQ(*n.l10, c.l10);
        EXPECT_DOUBLE_EQ(*n.l50, c.l50);
        EXPECT_DOUBLE_EQ(*n.l90, c.l90);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // vector.
        EXPECT_TRUE(n.notes.empty()) << n.notes.front();
    }
}

TEST(PeriodNumbers, PercentileRanksRoundUpAndNeverFallBelowOne)
{
    const struct {
        int percent;
        std::size_t count, rank;
    } cases[] = {{10, 10, 9}, {50, 10, 5}, {90, 10, 1}, {10, 1, 1}, {90, 1, 1}, {90, 5, 1}, {10, 11, 10}, {50, 3, 2}};
    // L10 is the level exceeded 10 % of the time, so its ascending rank comes from the other 90 %:
    // for 11 levels ceil(9.9) = 10. A product that is already whole must not be rounded up
    // further: L90 of 10 levels has rank 1, not 2.
    for (const auto& c : cases) EXPECT_EQ(ExceededLevelRank(c.percent, c.count), c.rank) << c.percent << " " << c.count;
}

TEST(PeriodNumbers, LevelsBelongByTheStartOfTheirSlotAndMaxMinKeepTheFirstTime)
{
    // Step 10 s from 10:00:00: slots start at 0, 10, 20, 30, 40 s.
    const HistoryLevels history = MakeHistory({{"2024/05/12 10:00:00", {"50", "70", "60", "70", "50"}}}, 10.0);
    PeriodCalculator calculator(history);
    // The start of a period belongs to it and the end does not: the slot at 10 s counts, the one
    // at 40 s does not. That leaves 70, 60 and 70.
    const PeriodNumbers n = calculator.Numbers({10.0, 40.0}, {});  // the slots at 10, 20, 30
    EXPECT_EQ(n.levels, 3u);
    ASSERT_TRUE(n.lmax && n.lmin);
    // 70 dB occurs at 10 s and again at 30 s; the earlier one is reported.
    EXPECT_EQ(n.lmax->seconds, 10.0);
    EXPECT_EQ(n.lmax->clock, Clock("2024/05/12 10:00:10"));
    EXPECT_EQ(n.lmin->db, 60.0);
    EXPECT_EQ(n.lmin->seconds, 20.0);
    // A period inside one slot holds no start: no level.
    EXPECT_EQ(calculator.Numbers({11.0, 19.0}, {}).levels, 0u);
}

// Uses one calculator for several calls in a row, to show that its answers depend on the arguments
// and not on an earlier call.
TEST(PeriodNumbers, ExcludedPeriodsTakeTheirLevelsOutAndAChangeIsRecomputed)
{
    const HistoryLevels history =
        MakeHistory({{"2024/05/12 10:00:00", {"60", "60", "90", "90", "60", "60"}}}, 1.0);
    PeriodCalculator calculator(history);
    // Overlapping exclusions of the two 90 dB levels (slots at 2 and 3 s) count them once.
    const PeriodNumbers without = calculator.Numbers(kAll, {{2.0, 3.5}, {3.0, 4.0}});
    // The counted and excluded levels add up to the six in the period, and the duration covers
    // only the counted ones.
    EXPECT_EQ(without.levels, 4u);
    EXPECT_EQ(without.excludedLevels, 2u);
    EXPECT_DOUBLE_EQ(*without.leq, 60.0);
    EXPECT_DOUBLE_EQ(without.lmax->db, 60.0);
    EXPECT_DOUBLE_EQ(without.durationSeconds, 4.0);
    // The same calculator with the exclusion removed: nothing of the last count is left over.
    const PeriodNumbers with = calculator.Numbers(kAll, {});
    EXPECT_EQ(with.levels, 6u);
    EXPECT_EQ(with.excludedLevels, 0u);
    EXPECT_NEAR(*with.leq, EnergyMean({60, 60, 90, 90, 60, 60}), 1e-9);

    // With every level excluded the numbers are empty, not zero or minus infinity, and the note
    // tells this apart from a period that holds no levels.
    const PeriodNumbers all = calculator.Numbers({0.0, 6.0}, {{0.0, 6.0}});
    EXPECT_EQ(all.levels, 0u);
    EXPECT_EQ(all.excludedLevels, 6u);
    EXPECT_FALSE(all.leq || all.sel || all.lmax || all.lmin || all.l10 || all.l50 || all.l90);
    EXPECT_EQ(all.durationSeconds, 0.0);
    EXPECT_EQ(all.notes, std::vector<std::string>{"all 6 levels of the period are excluded"});
}

TEST(PeriodNumbers, APeriodAcrossABreakCountsTheLevelsOnBothSidesAndTheBreak)
{
    // Two blocks ten minutes apart, and a line that is not a level in the second.
    const HistoryLevels history = MakeHistory(
        {{"2024/05/12 10:00:00", {"60", "60"}}, {"2024/05/12 10:10:00", {"70", "x", "70"}}}, 1.0);
    PeriodCalculator calculator(history);
    // The line that is not a level still takes up its slot at 601 s, so the last 70 starts at 602
    // s and falls outside. Counted are the slots at 1 and 600 s.
    const PeriodNumbers n = calculator.Numbers({1.0, 602.0}, {});  // 10:00:01 up to 10:10:02
    EXPECT_EQ(n.levels, 2u);
    EXPECT_EQ(n.breaks, 2u);  // the pause and the line
    EXPECT_DOUBLE_EQ(n.durationSeconds, 2.0);
    EXPECT_NEAR(*n.leq, EnergyMean({60, 70}), 1e-9);

    // The last level before the pause starts at 1 s and the next at 600 s, which the period no
    // longer includes. A stretch without levels reports no break either.
    const PeriodNumbers pause = calculator.Numbers({2.0, 600.0}, {});
    EXPECT_EQ(pause.levels, 0u);
    EXPECT_EQ(pause.breaks, 0u);
    EXPECT_FALSE(pause.leq);
    EXPECT_EQ(pause.notes, std::vector<std::string>{"no levels in the period"});
}

TEST(PeriodNumbers, BlocksWhoseClockWentBackAreAllFound)
{
    // The instrument's clock was set back between the blocks: the second starts before the first.
    const HistoryLevels history =
        MakeHistory({{"2024/05/12 10:10:00", {"60", "60"}}, {"2024/05/12 10:00:00", {"70"}}}, 1.0);
    PeriodCalculator calculator(history);
    // Time zero stays at the block recorded first, 10:10:00, so the block from 10:00:00 lies at
    // -600 s and the whole period has to begin there.
    EXPECT_EQ(calculator.Index().Whole().from, -600.0);
    EXPECT_EQ(calculator.Numbers(calculator.Index().Whole(), {}).levels, 3u);
    // The levels are not in time order across blocks, so a search that took them as sorted could
    // miss this one or the one at 1 s below.
    const PeriodNumbers early = calculator.Numbers({-600.0, -599.0}, {});
    EXPECT_EQ(early.levels, 1u);
    EXPECT_DOUBLE_EQ(*early.leq, 70.0);
    EXPECT_EQ(calculator.Numbers({1.0, 2.0}, {}).levels, 1u);
}

// The range is 70 to 130 dB, and a level outside it is counted as the nearest limit. 65.3 and 62
// both count as 70, more than they were, so the true Leq can only be lower: an upper bound. Over
// range it is the other way round, and with both kinds no bound holds.
TEST(PeriodNumbers, LevelsOutOfRangeCountAtTheLimitAndSaySo)
{
    const struct {
        std::vector<std::string> levels;
        std::size_t under, over;
        double leq, lmax, lmin;
        std::string note;
    } cases[] = {
        {{"65.3", "75", "62"}, 2, 0, EnergyMean({70, 75, 70}), 75, 70, "2 levels under range: Leq is an upper bound"},
        {{"131", "80"}, 0, 1, EnergyMean({130, 80}), 130, 80, "1 level over range: Leq is a lower bound"},
        {{"69.9", "130.1", "100"}, 1, 1, EnergyMean({70, 130, 100}), 130, 70,
         "1 level under range and 1 level over range: Leq is neither an upper nor a lower bound"},
        {{"70", "130"}, 0, 0, EnergyMean({70, 130}), 130, 70, ""},  // at the limits: in range
    };
    for (const auto& c : cases) {
        const HistoryLevels history = MakeHistory({{"2024/05/12 10:00:00", c.levels}}, 1.0, {70.0, 130.0});
        PeriodCalculator calculator(history);
        const PeriodNumbers n = calculator.Numbers(kAll, {});
        SCOPED_TRACE(c.note);
        EXPECT_EQ(n.underRange, c.under);
        EXPECT_EQ(n.overRange, c.over);
        // Levels out of range still count as levels; underRange and overRange are shares of that
        // number, not additions to it.
        EXPECT_EQ(n.levels, c.levels.size());
        EXPECT_NEAR(*n.leq, c.leq, 1e-9);
        EXPECT_DOUBLE_EQ(n.lmax->db, c.lmax);
        EXPECT_DOUBLE_EQ(n.lmin->db, c.lmin);
        EXPECT_EQ(n.notes, c.note.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.note});
    }
}

TEST(PeriodNumbers, AReportWithoutATimeStepGivesNoNumbers)
{
    // A step of NaN stands for a report that gives none. Even a period as wide as kAll then finds
    // nothing, because no level has a time.
    const HistoryLevels history =
        MakeHistory({{"2024/05/12 10:00:00", {"60"}}}, std::numeric_limits<double>::quiet_NaN());
    PeriodCalculator calculator(history);
    EXPECT_FALSE(calculator.Index().HasTimes());
    const PeriodNumbers n = calculator.Numbers(kAll, {});
    EXPECT_FALSE(n.leq);
    EXPECT_EQ(n.notes.front(), "the report gives no time step: its levels have no times");
}

}  // namespace
}  // namespace sonara4
