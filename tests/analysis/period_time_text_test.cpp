// Times typed for a period, and the names of the numbers with a weighting.
#include "analysis/period_time_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/history_fixture.h"
#include "analysis/quantity_names.h"

namespace sonara4 {
namespace {

// The report starts at 10:30:00. A bare time of day means its first occurrence from there on, so
// 10:15:00 is 23 h 45 min later, 85500 s; with a date the same time is 900 s before the start.
TEST(PeriodTimeText, SecondsClockTimesAndTimesOfDay)
{
    const double start = testing::Clock("2024/05/12 10:30:00");
    // Seconds need digits on both sides of a decimal point and take no sign or exponent. A time of
    // day needs its seconds, and a date must exist.
    const struct {
        const char* text;
        bool read;
        double seconds;
    } cases[] = {
        {"123.5s", true, 123.5},
        {"0s", true, 0.0},
        {"10:45:00", true, 900.0},
        {"10:30:00", true, 0.0},       // the start itself is at or after the start
        {"10:15:00", true, 85500.0},   // first occurrence: the next day
        {"2024/05/12 10:45:00", true, 900.0},
        {"2024/05/12 10:15:00", true, -900.0},  // a clock time before the start stays before it
        {"1e3s", false, 0}, {".5s", false, 0}, {"5.s", false, 0}, {"-5s", false, 0}, {"25:00:00", false, 0},
        {"10:45", false, 0}, {"2024/02/30 10:00:00", false, 0}, {"", false, 0},
    };
    for (const auto& c : cases) {
        std::string problem;
        const auto seconds = ReportSecondsOfText(c.text, start, problem);
        EXPECT_EQ(seconds.has_value(), c.read) << c.text;
        // The value is compared only when there is one; a wrong refusal has already failed the
        // check above.
        if (c.read && seconds) {
            EXPECT_DOUBLE_EQ(*seconds, c.seconds) << c.text;
        }
        if (!c.read) {
            EXPECT_NE(problem.find("is no time"), std::string::npos) << c.text;
        }
    }
}

TEST(PeriodTimeText, ClockTimesNeedAReportWithADate)
{
    std::string problem;
    // Seconds need no clock, so they are read even when the start is NaN.
    EXPECT_EQ(ReportSecondsOfText("12s", std::nan(""), problem), 12.0);
    EXPECT_FALSE(ReportSecondsOfText("10:45:00", std::nan(""), problem));
    EXPECT_EQ(problem, "the report's start has no readable date: give '10:45:00' in seconds (123.5s)");
}

// Leq and SEL carry only the frequency weighting A, while maximum, minimum and percentiles carry
// the time weighting F too. Without weightings the sound exposure level is called SEL, not LE.
TEST(QuantityNames, TheWeightingsGoIntoTheNames)
{
    const QuantityNames a = NamesWithWeighting({"A", "F"});
    EXPECT_EQ((std::vector<std::string>{a.leq, a.sel, a.lmax, a.lmin, a.l10, a.l50, a.l90}),
              (std::vector<std::string>{"LAeq", "LAE", "LAFmax", "LAFmin", "LAF10", "LAF50", "LAF90"}));
    const QuantityNames plain = NamesWithWeighting({});
    EXPECT_EQ((std::vector<std::string>{plain.leq, plain.sel, plain.lmax, plain.l90}),
              (std::vector<std::string>{"Leq", "SEL", "Lmax", "L90"}));
}

}  // namespace
}  // namespace sonara4
