// The JSON reader of the files the programs keep beside a session.
#include "base/json_node.h"

#include <gtest/gtest.h>

namespace sonara4 {
namespace {

TEST(JsonNode, ReadsEveryKindWithEscapesAndKeepsTheMembersInOrder)
{
    std::string problem;
    // The value has a blank before and after it, which the reader must pass over. The literal is
    // raw, so the backslash escapes reach the reader unresolved.
    const auto root = ReadJsonDocument(
        R"( {"b": [true, false, null, -0.5e1, 120], "a": "q\"\\\/\n\u00e9\ud83d\ude00", "c": {}} )", problem);
    ASSERT_TRUE(root) << problem;
    ASSERT_EQ(root->members.size(), 3u);
    EXPECT_EQ(root->members[0].name, "b");
    const JsonNode& list = *root->Member("b");
    ASSERT_EQ(list.elements.size(), 5u);
    EXPECT_TRUE(list.elements[0].boolean);
    EXPECT_EQ(list.elements[1].kind, JsonNode::Kind::Boolean);
    EXPECT_FALSE(list.elements[1].boolean);
    EXPECT_EQ(list.elements[2].kind, JsonNode::Kind::Null);
    // -0.5e1 is -0.5 times 10. The result is exactly representable, so a plain == comparison
    // works.
    EXPECT_EQ(list.elements[3].number, -5.0);
    EXPECT_EQ(list.elements[4].number, 120.0);
    EXPECT_EQ(root->Member("a")->text, "q\"\\/\n\xc3\xa9\xf0\x9f\x98\x80");
    EXPECT_EQ(root->Member("c")->kind, JsonNode::Kind::Object);
    EXPECT_EQ(root->Member("d"), nullptr);
}

TEST(JsonNode, RefusesWhatIsNotStrictJson)
{
    const char* const bad[] = {"01", "1.", "-", ".5", "[1,]", "{\"a\" 1}", "\"\\ud800\"", "\"a\tb\"", "\"\\x\"",
                               "nul", "[1] 2", "{'a': 1}", "\"open"};
    for (const char* text : bad) {
        std::string problem;
        EXPECT_FALSE(ReadJsonDocument(text, problem)) << text;
        // rfind from position 0 can match only at the start, so this checks the prefix of the
        // message.
        EXPECT_EQ(problem.rfind("line 1: ", 0), 0u) << text << ": " << problem;
    }
    std::string problem;
    EXPECT_FALSE(ReadJsonDocument(std::string(100, '[') + std::string(100, ']'), problem));
    EXPECT_EQ(problem, "line 1: nested too deep");
    // 60 levels pass and 100 do not: the limit lies between them and is not pinned here.
    EXPECT_TRUE(ReadJsonDocument(std::string(60, '[') + std::string(60, ']'), problem));
}

}  // namespace
}  // namespace sonara4
