/*
 * Checks reading a number from the start of a text that may go on with a unit; IntegerValue drops
 * the fraction (-3.25 gives -3) and stops at the largest int.
 */
#include "base/numeric_value.h"

#include <gtest/gtest.h>

namespace sonara4 {
namespace {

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
