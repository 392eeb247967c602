/*
 * Checks the edge rules of the substring, search and blank-dropping helpers. Positions may be
 * negative or past the end, and a search without a hit gives npos.
 */
#include "base/text_slices.h"

#include <gtest/gtest.h>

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
    // The = at position 1 lies before the start, so the second one is found.
    EXPECT_EQ(Find("a=b=c", '=', 2), 3);
    EXPECT_EQ(Find("a=b=c", '=', 9), npos);
    // A negative start searches from the beginning.
    EXPECT_EQ(Find("abc", "c", -4), 2);
    EXPECT_EQ(FindOneOf("x1s m", "smh"), 2);
    EXPECT_EQ(FindDigit("ab"), npos);
    // The line end goes along with the blanks.
    EXPECT_EQ(SpaceFree("  Sec tion : 1 \r\n"), "Section:1");
    EXPECT_EQ(Trim("\t a b \r\n"), "a b");
    EXPECT_TRUE(SpaceFreeContains("  Sec tion : 12 \r\n", "Section:1"));
    EXPECT_FALSE(SpaceFreeContains("Section\t:1", "Section:1"));  // only blanks are dropped
    EXPECT_FALSE(SpaceFreeContains("   64.7", "Section:1"));
}

}  // namespace
}  // namespace sonara4
