#include "data/comments_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/dump_frame.h"
#include "data/parser_test_session.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::FixturePath;
using testing::ReadBytes;
using testing::RecordingPrompts;
using testing::SessionBytes;
using testing::TempDir;

const std::string kOpen = kCommentsOpeningMarker;
const std::string kClose = kCommentsClosingMarker;
const std::string kBanner = "***** Arvicon Instrument : SL4420 ****\r\r\n";

std::string Repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

std::string Comments(const std::string& path, std::string* description = nullptr)
{
    RecordingPrompts prompts;
    std::string desc;
    std::string text = GetFileComments(path, desc, prompts);
    if (description) *description = desc;
    return text;
}

TEST(SetFileComments, WritesTheBlockAfterTheSecondLine)
{
    TempDir dir;
    const std::string path = dir.Write("s.sal", SessionBytes("SL4420", "L2\n\nSection: 1\nbody"));
    RecordingPrompts prompts;
    ASSERT_TRUE(SetFileComments(path, dir.dir(), "", "Hello", prompts));
    EXPECT_EQ(ReadBytes(path), kBanner + "L2\r\r\n\r\n" + kOpen + "\r\n\r\r\nHello\r\r\n" + kClose +
                                   "\r\n\r\nSection: 1\r\r\nbody\r\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("EditComm.txt")));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(Comments(path), "\r\n\r\nHello\r\n\r\n");
}

TEST(SetFileComments, WritingTwiceLeavesOneBlockAndTheReports)
{
    TempDir dir;
    const std::string path = dir.Write("s.sal", ReadBytes(FixturePath("samples/five_sections_mixed.sal")));
    std::vector<std::string> before, after;
    int program = 0;
    RecordingPrompts prompts;
    ListReports(path, before, program, prompts);

    ASSERT_TRUE(SetFileComments(path, dir.dir(), "", "first", prompts));
    ASSERT_TRUE(SetFileComments(path, dir.dir(), "", "second\r\nline two", prompts));
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.find(kOpen), bytes.rfind(kOpen));
    EXPECT_EQ(bytes.find(kClose), bytes.rfind(kClose));
    EXPECT_EQ(bytes.find("first"), std::string::npos);
    EXPECT_EQ(Comments(path), "\r\n\r\nsecond\r\nline two\r\n\r\n");
    ListReports(path, after, program, prompts);
    EXPECT_EQ(after, before);
}

TEST(SetFileComments, FileOfFewerThanThreeLinesGetsNoBlock)
{
    TempDir dir;
    const std::string bytes = kBanner + "L2\r\r\n";
    const std::string path = dir.Write("s.sal", bytes);
    RecordingPrompts prompts;
    SetFileComments(path, dir.dir(), "", "lost", prompts);
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST(SetFileComments, FailureLeavesTheSessionFileIntact)
{
    TempDir dir;
    const std::string original = ReadBytes(FixturePath("samples/five_sections_mixed.sal"));
    const std::string path = dir.Write("s.sal", original);

    // The scratch file's folder does not exist.
    {
        RecordingPrompts prompts;
        EXPECT_FALSE(SetFileComments(path, dir.file("nowhere") + "/", "", "x", prompts));
        EXPECT_EQ(prompts.questions, std::vector<std::string>{
                                         "Error in  CEditCommentsDlg::OnOK() Line 103.(pFileSorg o FileDest sono NULL) "});
    }
    // The scratch file cannot take the data (a full device).
    if (std::filesystem::exists("/dev/full")) {
        TempDir work;
        std::filesystem::create_symlink("/dev/full", work.file("EditComm.txt"));
        RecordingPrompts prompts;
        EXPECT_FALSE(SetFileComments(path, work.dir(), "", "x", prompts));
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].rfind("Error in 'SetFileComments' function. Code=", 0), 0u);
    }
    // The session "file" is a folder.
    {
        RecordingPrompts prompts;
        EXPECT_FALSE(SetFileComments(dir.file("sub"), dir.dir(), "", "x", prompts));
        std::filesystem::create_directory(dir.file("sub"));
        EXPECT_FALSE(SetFileComments(dir.file("sub"), dir.dir(), "", "x", prompts));
        EXPECT_TRUE(std::filesystem::is_directory(dir.file("sub")));
    }
    EXPECT_EQ(ReadBytes(path), original);
}

TEST(GetFileComments, FindsTheBlockOnlyWithinElevenLines)
{
    TempDir dir;
    const std::string block = kOpen + "\nnote\n" + kClose + "\n";
    const struct {
        std::string dump;
        std::string comment;
    } cases[] = {
        {Repeat("x\n", 9) + block, "\r\nnote\r\n\r\n"},  // marker on line 11
        {Repeat("x\n", 10) + block, ""},                 // marker on line 12
        {"L2\n\nSection: 1\nbody", ""},                  // no block at all
        {"L2\n" + kOpen + "\nnever closed   \n", "\r\nnever closed\r\n"},
    };
    for (const auto& c : cases) {
        std::string description = "stale";
        EXPECT_EQ(Comments(dir.Write("s.sal", SessionBytes("SL4420", c.dump)), &description), c.comment) << c.dump;
        EXPECT_EQ(description, "");
    }
}

TEST(GetFileComments, SeparatesTheChannelDescription)
{
    TempDir dir;
    const std::string path = dir.Write("s.sal", SessionBytes("SL4420",
        "L2\n\n" + kOpen + "\nCH_DESC mic one END_CH_DESC last\n" + kClose + "\n\nSection: 1"));
    std::string description;
    EXPECT_EQ(Comments(path, &description), " last\r\n\r\n");
    EXPECT_EQ(description, "CH_DESC mic one END_CH_DESC");

    const std::string open = dir.Write("t.sal", SessionBytes("SL4420",
        "L2\n\n" + kOpen + "\nCH_DESC without end\n" + kClose));
    EXPECT_EQ(Comments(open, &description), "\r\nCH_DESC without end\r\n\r\n");
    EXPECT_EQ(description, "");
}

TEST(GetFileComments, MissingFileSaysSo)
{
    TempDir dir;
    RecordingPrompts prompts;
    std::string description;
    EXPECT_EQ(GetFileComments(dir.file("missing.sal"), description, prompts), "");
    EXPECT_EQ(description, "-1");
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"IDS_ERR_OPEN_COMMENTS_FILE"});
}

TEST(BreakCommentLines, BreaksEveryHundredCharactersWithoutCuttingOne)
{
    const std::string a100(100, 'a'), b100(100, 'b'), c50(50, 'c');
    const struct {
        std::string text;
        std::string broken;
    } cases[] = {
        {"", ""},
        {a100, a100},
        {a100 + "b", a100 + "\r\nb"},
        {a100 + b100, a100 + "\r\n" + b100},  // no break at the very end
        {a100 + b100 + c50, a100 + "\r\n" + b100 + "\r\n" + c50},
        // characters are counted on the whole text, line ends included
        {std::string(90, 'a') + "\n" + std::string(20, 'b'),
         std::string(90, 'a') + "\n" + std::string(9, 'b') + "\r\n" + std::string(11, 'b')},
        // two-byte characters: the line is full at 125 bytes
        {Repeat("\xc3\xa9", 150), Repeat("\xc3\xa9", 62) + "\r\n" + Repeat("\xc3\xa9", 62) + "\r\n" +
                                      Repeat("\xc3\xa9", 26)},
        // three-byte characters
        {Repeat("\xe2\x82\xac", 50), Repeat("\xe2\x82\xac", 41) + "\r\n" + Repeat("\xe2\x82\xac", 9)},
        // a stray byte counts as one character
        {std::string(130, '\xff'), std::string(100, '\xff') + "\r\n" + std::string(30, '\xff')},
    };
    for (const auto& c : cases) EXPECT_EQ(BreakCommentLines(c.text), c.broken) << c.text.size();
}

TEST(BreakCommentLines, StoredLinesComeBackWhole)
{
    TempDir dir;
    const std::string path = dir.Write("s.sal", ReadBytes(FixturePath("samples/five_sections_mixed.sal")));
    for (const std::string& text : {std::string(250, 'w'), Repeat("\xc3\xa9t\xc3\xa9-", 60),
                                    Repeat("\xf0\x9f\x94\x8a", 70)}) {
        const std::string broken = BreakCommentLines(text);
        RecordingPrompts prompts;
        ASSERT_TRUE(SetFileComments(path, dir.dir(), "", broken, prompts));
        // Every stored line fits the readers' line buffer, so none comes back split.
        std::string expected = "\r\n\r\n" + broken + "\r\n\r\n";
        if (text[0] == 'w') expected = "\r\n\r\n" + std::string(100, 'w') + "\r\n" + std::string(100, 'w') + "\r\n" +
                                       std::string(50, 'w') + "\r\n\r\n";
        EXPECT_EQ(Comments(path), expected);
    }
}

}  // namespace
}  // namespace sonara4
