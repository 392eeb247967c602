// The rows of numbers the period panel, its copy and its printed page show.
#include "analysis/period_numbers_rows.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/period_time_text.h"
#include "data/clock_time.h"

namespace sonara4 {
namespace {

// Covers the text of a time on the axis and back, then the rows for two periods side by side, one
// with numbers and one without.
TEST(PeriodNumbersRows, TimesReadBackAndMissingNumbersShowAsADash)
{
    const double clock = *ClockTimeOfDate("2024/05/12 10:30:00");
    const double noDate = std::nan("");
    const struct {
        double first, seconds;
        // With a date, 65 s after 10:30:00 is 10:31:05. Without one the text is in seconds: whole
        // values have no decimals, others have three.
        const char* text;
    } times[] = {{clock, 65, "2024/05/12 10:31:05"}, {noDate, 90, "90s"}, {noDate, 12.5, "12.500s"}};
    for (const auto& t : times) {
        EXPECT_EQ(AxisTimeText(t.first, t.seconds), t.text);
        std::string problem;
        EXPECT_EQ(ReportSecondsOfText(AxisTimeText(t.first, t.seconds), t.first, problem), t.seconds) << problem;
    }

    PeriodNumbers empty;
    empty.period = {0, 10};
    // Only some fields are set; the rest stay empty as in the other period.
    PeriodNumbers some = empty;
    some.levels = 2;
    some.leq = 63.26;
    some.lmax = LevelAtTime{70.04, 4, clock + 4};
    const std::vector<NumbersRow> rows =
        PeriodNumbersRows({&some, &empty}, NamesWithWeighting({"A", "F"}), clock);
    // Finds a row by its label, so the checks do not depend on the order of the rows; an unknown
    // label fails the test.
    auto row = [&](const std::string& label) {
        for (const NumbersRow& r : rows)
            if (r.label == label) return r.values;
        ADD_FAILURE() << label;
        return std::vector<std::string>{};
    };
    // 63.26 is rounded to one decimal.
    EXPECT_EQ(row("LAeq (dB)"), (std::vector<std::string>{"63.3", "-"}));
    EXPECT_EQ(row("LAFmax at"), (std::vector<std::string>{"2024/05/12 10:30:04", "-"}));
    EXPECT_EQ(row("Levels"), (std::vector<std::string>{"2", "0"}));
    // Cells are parted by tabs, and the empty first heading leaves a leading tab.
    EXPECT_EQ(NumbersRowsText({"", "a"}, {{"Levels", {"2"}}}), "\ta\nLevels\t2\n");
}

}  // namespace
}  // namespace sonara4
