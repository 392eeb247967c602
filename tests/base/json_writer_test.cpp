/*
 * Checks the JSON text that JsonWriter produces: quoted strings, the commas and nesting of
 * containers, and the form of numbers. Quote is used on its own, while the other tests chain calls
 * on one writer and compare the whole of Text() at the end.
 */
#include "base/json_writer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace sonara4 {
namespace {

TEST(JsonWriter, EscapesEveryStringIntoValidJson)
{
    const struct {
        // A std::string with a given length, since one input holds a NUL byte.
        std::string in;
        std::string out;
    } cases[] = {
        {"plain", "\"plain\""},
        {"q\"b\\s/", "\"q\\\"b\\\\s/\""},
        {"\r\n\t\b\f", "\"\\r\\n\\t\\b\\f\""},
        {std::string("\0\x01\x1f\x7f", 4), "\"\\u0000\\u0001\\u001f\\u007f\""},
        {"d\xc3\xa9j\xc3\xa0 \xe2\x82\xac \xf0\x9f\x94\x8a", "\"d\xc3\xa9j\xc3\xa0 \xe2\x82\xac \xf0\x9f\x94\x8a\""},
        // stray, truncated, overlong and surrogate sequences
        {"a\xff" "b", "\"a\\ufffdb\""},
        {"\xc3", "\"\\ufffd\""},
        {"\xe2\x82", "\"\\ufffd\\ufffd\""},
        {"\xc0\xaf", "\"\\ufffd\\ufffd\""},
        {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},
        {"\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonWriter::Quote(c.in), c.out) << c.out;
}

TEST(JsonWriter, SeparatesMembersAndElements)
{
    JsonWriter json;
    json.BeginObject()
        .Key("a").Int(-3)
        .Key("b").StringArray({"x", "y"})
        .Key("c").BeginArray().StringArray({}).StringArray({"z"}).EndArray()
        .Key("d").BeginObject().EndObject()
        .EndObject();
    EXPECT_EQ(json.Text(), R"({"a":-3,"b":["x","y"],"c":[[],["z"]],"d":{}})");
}

TEST(JsonWriter, NumbersBooleansAndNull)
{
    JsonWriter json;
    // JSON has no NaN or infinity, so these become null. Float is a separate call because 63.3f
    // widened to double would print more digits than 63.3.
    json.BeginArray()
        .Double(63).Double(1e6).Double(-0.0).Double(-0.1).Double(2.5e-7).Double(1e300).Double(0.1 + 0.2)
        .Double(std::numeric_limits<double>::quiet_NaN()).Double(-std::numeric_limits<double>::infinity())
        .Float(63.3f).Float(std::numeric_limits<float>::infinity())
        .Bool(true).Bool(false).Null()
        .EndArray();
    EXPECT_EQ(json.Text(), "[63,1000000,0,-0.1,2.5e-07,1e+300,0.30000000000000004,null,null,63.3,null,true,false,null]");
}

}  // namespace
}  // namespace sonara4
