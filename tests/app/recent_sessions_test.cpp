#include "app/recent_sessions.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::TempDir;

// The text of a file with its line ends as "\n" (the settings writer ends lines the platform's way).
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    std::erase(text, '\r');
    return text;
}

TEST(RecentSessions, NewestFirstEachOnceAtMostEightOtherLinesKept)
{
    TempDir dir;
    const std::string ini = dir.file("Sonara4.ini");
    std::ofstream(ini, std::ios::binary) << "[Sonara4]\nHANDBOOK = Help_Sonara4/HomeSA4.htm\nRECENT_SESSION=/old/a.sal\n"
                                            "PRINT_GRAPH_TYPE=AUTO\n";
    for (int i = 1; i <= 9; ++i) ASSERT_TRUE(RememberRecentSession(ini, "/s/" + std::to_string(i) + ".sal"));
    ASSERT_TRUE(RememberRecentSession(ini, "/s/../s/5.sal"));  // an older entry comes to the head once

    EXPECT_EQ(ReadRecentSessions(ini), (std::vector<std::string>{"/s/5.sal", "/s/9.sal", "/s/8.sal", "/s/7.sal",
                                                                 "/s/6.sal", "/s/4.sal", "/s/3.sal", "/s/2.sal"}));
    // The list stands where it stood; the lines around it are untouched.
    const std::string text = ReadText(ini);
    EXPECT_EQ(text.rfind("[Sonara4]\nHANDBOOK = Help_Sonara4/HomeSA4.htm\nRECENT_SESSION=/s/5.sal\n", 0), 0u) << text;
    EXPECT_NE(text.find("RECENT_SESSION=/s/2.sal\nPRINT_GRAPH_TYPE=AUTO\n"), std::string::npos) << text;

    ASSERT_TRUE(ClearRecentSessions(ini));
    EXPECT_EQ(ReadText(ini), "[Sonara4]\nHANDBOOK = Help_Sonara4/HomeSA4.htm\nPRINT_GRAPH_TYPE=AUTO\n");
}

TEST(RecentSessions, ARelativePathIsKeptAbsoluteAndALineEndIsRefused)
{
    TempDir dir;
    const std::string ini = dir.file("Sonara4.ini");
    ASSERT_TRUE(RememberRecentSession(ini, "here.sal"));
    EXPECT_EQ(ReadRecentSessions(ini), std::vector<std::string>{(std::filesystem::current_path() / "here.sal").string()});
    EXPECT_FALSE(RememberRecentSession(ini, "/s/two\nlines.sal"));
    EXPECT_EQ(ReadRecentSessions(ini).size(), 1u);
}

}  // namespace
}  // namespace sonara4
