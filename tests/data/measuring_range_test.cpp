/*
 * Checks the limits that a gain gives in each revision, then the way the gain gets there from the
 * text of the parameter row.
 */
#include "data/measuring_range.h"
#include "data/report_header_values.h"

#include <gtest/gtest.h>

#include "data/report.h"

namespace sonara4 {
namespace {

TEST(MeasuringRange, LimitsPerRevision)
{
    // A higher gain moves both limits down: gain 20 gives 60 to 120 here, and gain 30 below gives
    // a lower limit of 50.
    const MeasuringRange n = MeasuringRangeForGain(20, Revision::New);
    EXPECT_DOUBLE_EQ(n.lower, 60.0);
    EXPECT_DOUBLE_EQ(n.upper, 120.0);
    EXPECT_TRUE(n.IsUnderflow(59.9));
    EXPECT_TRUE(n.IsOverflow(120.1));
    // Both limits belong to the range.
    for (double level : {60.0, 120.0, 90.0}) {
        EXPECT_FALSE(n.IsUnderflow(level)) << level;
        EXPECT_FALSE(n.IsOverflow(level)) << level;
    }

    const MeasuringRange o = MeasuringRangeForGain(20, Revision::Old);
    EXPECT_DOUBLE_EQ(o.lower, 50.0);
    EXPECT_DOUBLE_EQ(o.upper, 110.0);
    EXPECT_FALSE(o.IsUnderflow(55.0));
    EXPECT_TRUE(o.IsOverflow(115.0));
}

TEST(MeasuringRange, GainIsTheIntegerValueOfTheGainField)
{
    Report r;
    r.headerRows = {{kReportImage, {"LEQ HISTORY"}}, {kNoImage, {}}, {kValueRowImage, {"date", "30.7 dB", "3"}}};
    ReadHeaderValues(r, Revision::New);
    EXPECT_EQ(r.header.gain, 30);
    EXPECT_DOUBLE_EQ(r.header.range.lower, 50.0);
    r.headerRows[2].cells[1] = "GAIN 20";  // does not begin with a number: G = 0
    ReadHeaderValues(r, Revision::Old);
    // Gain 0 puts the old upper limit at 130, 20 above the 110 of gain 20.
    EXPECT_DOUBLE_EQ(r.header.range.upper, 130.0);
}

}  // namespace
}  // namespace sonara4
