/*
 * Checks how Set builds three printf-style templates from a title, unit and precision, and how
 * Format fills the one picked by its second argument: 0 plain, 1 with unit, 2 with title too.
 */
#include <gtest/gtest.h>

#include "graph/graph_axis_format.h"

namespace sonara4 {
namespace {

TEST(GraphAxisFormat, TemplatesAndValues)
{
    GraphAxisFormat f;
    EXPECT_EQ(f.m_nPrecision, 3);
    EXPECT_EQ(f.m_strFormatPlain, "%0.3f");
    f.Set("Channel", "dB", 2);
    EXPECT_EQ(f.m_strFormatPlain, "%0.2f");
    EXPECT_EQ(f.m_strFormatWithUnit, "%0.2f dB");
    EXPECT_EQ(f.m_strFormatFull, "Channel: %0.2f dB");
    EXPECT_EQ(f.Format(45.3, 0), "45.30");
    EXPECT_EQ(f.Format(45.3, 1), "45.30 dB");
    EXPECT_EQ(f.Format(45.3, 2), "Channel: 45.30 dB");
    // A selector outside 0 to 2 gives empty text.
    EXPECT_EQ(f.Format(45.3, 3), "");
    EXPECT_EQ(f.Format(45.3, -1), "");
}

TEST(GraphAxisFormat, PercentInTitleOrUnitStaysLiteral)
{
    GraphAxisFormat f;
    f.Set("Load %d %s %n", "%", 1);
    // The unit's percent sign is doubled in the template and collapses to one when formatted.
    EXPECT_EQ(f.m_strFormatWithUnit, "%0.1f %%");
    EXPECT_EQ(f.Format(12.34, 1), "12.3 %");
    EXPECT_EQ(f.Format(12.34, 2), "Load %d %s %n: 12.3 %");
}

TEST(GraphAxisFormat, PrecisionIsKeptWithinRange)
{
    GraphAxisFormat f;
    f.Set("Time", "sec", 0);
    EXPECT_EQ(f.Format(2.6, 1), "3 sec");
    f.Set("Time", "sec", 99);
    EXPECT_EQ(f.m_nPrecision, 10);
    f.Set("Time", "sec", -3);
    // Precision -3 acts as 0: 1e300 has 301 digits, leaving no room for decimals.
    EXPECT_EQ(f.Format(1e300, 0).size(), 301u) << "a huge value formats in full, without overflow";
}

TEST(ExpandValueTemplate, OnlyOneFixedConversionIsExpanded)
{
    EXPECT_EQ(ExpandValueTemplate("%0.2f and %0.2f", 1.0), "1.00 and %0.2f");
    EXPECT_EQ(ExpandValueTemplate("%s %d %", 1.0), "%s %d %");
    EXPECT_EQ(ExpandValueTemplate("100%%", 1.0), "100%");
}

}  // namespace
}  // namespace sonara4
