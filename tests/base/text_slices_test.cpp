#include "base/text_slices.h"

#include <gtest/gtest.h>

#include "base/numeric_value.h"

namespace sonara4 {
namespace {

using namespace text;

TEST(TextSlices, EdgeRulesOfTheThreeSubstringOperations)
{
    EXPECT_EQ(Mid("abcdef", -3, 2), "ab");  // negative start counts as 0, n unchanged
    EXPECT_EQ(Mid("abcdef", 2, -1), "");
    EXPECT_EQ(Mid("abcdef", 4, 10), "ef");
    EXPECT_EQ(Mid("abcdef", 9, 1), "");
    EXPECT_EQ(Mid("abcdef", -1), "abcdef");
    EXPECT_EQ(Mid("abcdef", 6), "");
    EXPECT_EQ(Left("abcdef", 0), "");
    EXPECT_EQ(Left("abcdef", -2), "");
    EXPECT_EQ(Left("abcdef", 99), "abcdef");
}

TEST(TextSlices, SearchesGiveFirstPositionAtOrAfterStart)
{
    EXPECT_EQ(Find("a=b=c", '=', 0), 1);
    EXPECT_EQ(Find("a=b=c", '=', 2), 3);
    EXPECT_EQ(Find("a=b=c", '=', 9), npos);
    EXPECT_EQ(Find("abc", "c", -4), 2);
    EXPECT_EQ(FindOneOf("x1s m", "smh"), 2);
    EXPECT_EQ(FindDigit("ab"), npos);
    EXPECT_EQ(SpaceFree("  Sec tion : 1 \r\n"), "Section:1");
    EXPECT_EQ(Trim("\t a b \r\n"), "a b");
    EXPECT_TRUE(SpaceFreeContains("  Sec tion : 12 \r\n", "Section:1"));
    EXPECT_FALSE(SpaceFreeContains("Section\t:1", "Section:1"));  // only blanks are dropped
    EXPECT_FALSE(SpaceFreeContains("   64.7", "Section:1"));
}

TEST(NumericValue, LeadingDecimalNumberOrZero)
{
    struct Case { const char* text; double value; int integer; };
    const Case cases[] = {
        {"78.5 dB", 78.5, 78}, {"20dB", 20, 20},     {"  -3.25", -3.25, -3},
        {"+7", 7, 7},          {"dB 20", 0, 0},       {"", 0, 0},
        {".5", 0.5, 0},        {"99999999999", 99999999999.0, 2147483647},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << c.text;
        EXPECT_EQ(IntegerValue(c.text), c.integer) << c.text;
    }
}

}  // namespace
}  // namespace sonara4
