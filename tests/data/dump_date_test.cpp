#include "data/dump_date.h"

#include <gtest/gtest.h>

#include <string>

namespace sonara4 {
namespace {

TEST(ConvertDumpDate, ConversionTable)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"12 MAY 24 @ 10:22:05", "2024/05/12  10:22:05"},  // "@" removed, its spaces stay
        {"  05 OCT 98 @ 07:00:00\r\n", "1998/10/05  07:00:00"},
        {"01 DEC 50 @ 00:00:00", "2050/12/01  00:00:00"},
        {"01 DEC 51 @ 00:00:00", "1951/12/01  00:00:00"},
        {"01 DEC 00 @ 00:00:00", "2000/12/01  00:00:00"},
        {"3 GEN 97 @ 08:00", "1997/01/3  08:00"},
        {"03 JAN 97 @ 08:00", "1997/JAN/03  08:00"},  // January is written GEN
        {"03 may 97 @ 08:00", "1997/may/03  08:00"},  // month names are case-sensitive
        {"12 MAY", ""},                                // two words
        {"12 MAY 24", ""},                             // no space after the year
        {"120524", ""},
        {"7", "7"},                                    // one character comes back as it is
        {"  7 \r\n", "7"},
        {"", ""},
        {"12 MAY 2024 @ 10:00", "2020/05/1224  10:00"},  // the year is two characters
    };
    for (const Case& c : cases) EXPECT_EQ(ConvertDumpDate(c.in), c.out) << "input: " << c.in;
}

}  // namespace
}  // namespace sonara4
