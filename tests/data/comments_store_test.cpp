/*
 * Stores comments in session files kept in a temporary folder, reads them back and checks that the
 * measurements survive. The writing tests place a file, call SetFileComments, then look at the raw
 * bytes, at the block read back through the Comments helper, or at both. Some also run ListReports
 * before and after, because a comment must never change what is listed. RecordingPrompts catches
 * the messages, so a refusal is checked by its wording as well as by the unchanged bytes. The last
 * tests cover BreakCommentLines, which splits long text before it is stored.
 */
#include "data/comments_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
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

// Uses its own prompts object and drops the messages, so a test that cares about them calls
// GetFileComments itself. With a null pointer the channel description is dropped too.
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
    ASSERT_TRUE(SetFileComments(path, "", "Hello", prompts));
    // Text lines end in CR CR LF, the marker lines in CR LF, and an empty line stands before the
    // text. That empty line is why the comment read back starts with two line ends: the first
    // belongs to the marker line.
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

    ASSERT_TRUE(SetFileComments(path, "", "first", prompts));
    ASSERT_TRUE(SetFileComments(path, "", "second\r\nline two", prompts));
    const std::string bytes = ReadBytes(path);
    // Equal first and last positions mean the marker is not there twice. Two failed searches would
    // be equal as well, so it is the text check below that proves the block exists.
    EXPECT_EQ(bytes.find(kOpen), bytes.rfind(kOpen));
    EXPECT_EQ(bytes.find(kClose), bytes.rfind(kClose));
    EXPECT_EQ(bytes.find("first"), std::string::npos);
    EXPECT_EQ(Comments(path), "\r\n\r\nsecond\r\nline two\r\n\r\n");
    ListReports(path, after, program, prompts);
    EXPECT_EQ(after, before);
}

TEST(SetFileComments, RefusesFilesThatAreNoSessionAndSaysWhy)
{
    TempDir dir;
    // The first case has a proper banner but ends after line two, so it gets its own reason; the
    // others do not start like a session. The picture's explicit length of 16 keeps the NUL bytes,
    // which would otherwise end the string.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"two_lines.sal", kBanner + "L2\r\r\n", "holds no measurement"},
        {"text.sal", "just a note\nabout nothing\nat all\n", "is not a session file"},
        {"picture.sal", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(200, '\x07'), "is not a session file"},
        {"empty.sal", "", "is not a session file"},
    };
    for (const auto& c : cases) {
        const std::string path = dir.Write(c.name, c.bytes);
        RecordingPrompts prompts;
        EXPECT_FALSE(SetFileComments(path, "", "note", prompts)) << c.name;
        EXPECT_EQ(ReadBytes(path), c.bytes) << c.name;
        ASSERT_EQ(prompts.messages.size(), 1u) << c.name;
        EXPECT_NE(prompts.messages[0].find(path + ": " + c.reason), std::string::npos) << prompts.messages[0];
    }
}

TEST(SetFileComments, KeepsEverySlashAndRefusesOnlyFourInARowOnALine)
{
    TempDir dir;
    const std::string original = ReadBytes(FixturePath("samples/five_sections_mixed.sal"));
    // Slashes are counted within one line: "a///b" has three and is stored, "a////b" has four and
    // is refused. Longer runs are refused too, on a later line as well as on the first.
    const struct {
        std::string comment;
        bool stored;
    } cases[] = {
        {"a/b 1/3 octave", true},
        {"a///b", true},
        {"a//\r\n//b", true},  // a line end splits the run: no line holds four
        {"a////b", false},
        {"first\r\nnoise ////// level", false},
        {"////", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comment);
        // Starts again from the original, so that a refusal can be checked against known bytes.
        const std::string path = dir.Write("s.sal", original);
        RecordingPrompts prompts;
        EXPECT_EQ(SetFileComments(path, "", c.comment, prompts), c.stored);
        if (c.stored) {
            EXPECT_EQ(Comments(path), "\r\n\r\n" + c.comment + "\r\n\r\n");
            EXPECT_TRUE(prompts.messages.empty());
        } else {
            EXPECT_EQ(ReadBytes(path), original);
            ASSERT_EQ(prompts.messages.size(), 1u);
            EXPECT_NE(prompts.messages[0].find(path + ": four slashes in a row"), std::string::npos)
                << prompts.messages[0];
        }
    }
}

TEST(SetFileComments, FailureLeavesTheSessionFileIntactAndNamesTheCause)
{
    TempDir dir;
    const std::string original = ReadBytes(FixturePath("samples/five_sections_mixed.sal"));
    const std::string path = dir.Write("s.sal", original);

    // The disk takes no more than 1000 bytes of a file: the new version cannot be written.
    {
        struct rlimit saved {};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
        // ignored the write fails with EFBIG instead, the code 27 expected in the message.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        // Only the soft limit goes down; the hard limit stays, so the process can raise the soft
        // one again without special rights.
        small.rlim_cur = 1000;
        ::setrlimit(RLIMIT_FSIZE, &small);
        RecordingPrompts prompts;
        // The result is kept and checked only after the limit and the handler are restored. A
        // failed ASSERT leaves the test at once and would otherwise keep the 1000 byte limit on
        // for later tests.
        const bool written = SetFileComments(path, "", "x", prompts);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_FALSE(written);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].rfind("Error in 'SetFileComments' function. Code=27\n" + path +
                                                ": the file is too large for this disk",
                                            0),
                  0u)
            << prompts.messages[0];
    }
    // The session "file" is missing, then a folder.
    {
        // The order matters: the first call needs "sub" to be absent, the second needs it as a
        // folder. Both failures arrive as questions, not as messages.
        RecordingPrompts prompts;
        EXPECT_FALSE(SetFileComments(dir.file("sub"), "", "x", prompts));
        std::filesystem::create_directory(dir.file("sub"));
        EXPECT_FALSE(SetFileComments(dir.file("sub"), "", "x", prompts));
        EXPECT_TRUE(std::filesystem::is_directory(dir.file("sub")));
        const std::string known = "Error in  CEditCommentsDlg::OnOK() Line 103.(pFileSorg o FileDest sono NULL) \n";
        EXPECT_EQ(prompts.questions, (std::vector<std::string>{known + dir.file("sub") + ": not found",
                                                               known + dir.file("sub") + ": is a folder, not a file"}));
    }
    EXPECT_EQ(ReadBytes(path), original);
    // No temporary file is left beside the session.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".s.sal.tmp-"), std::string::npos);
}

// The sections of a file, as bytes from the first section header on.
std::string SectionBytes(const std::string& bytes) { return bytes.substr(bytes.find("Section")); }

TEST(SetFileComments, KeepsEverySectionByteForByte)
{
    TempDir dir;
    const std::string body = ReadBytes(FixturePath("samples/five_sections_mixed.sal"));
    const std::string afterBanner = body.substr(body.find('\n') + 1);
    // The odd line is written as two literals because "\0" followed directly by "20" would be read
    // as the single octal escape "\020". The length 10 counts the NUL: GAIN, NUL, 20, CR, X, LF.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        // A comments block that lost its closing marker: it is no block, nothing is removed.
        {"unclosed", kBanner + "L2\r\r\n\r\n" + kOpen + "\r\n\r\r\nold note\r\r\n" + afterBanner},
        // A run of slashes inside the data.
        {"slashes", kBanner + afterBanner.substr(0, afterBanner.find("Section: 3")) + "note ///// here\r\r\n" +
                        afterBanner.substr(afterBanner.find("Section: 3"))},
        // A NUL byte inside a line, LF-only and lone-CR line ends.
        {"odd bytes", kBanner + "L2\nL3\r\r\n" + afterBanner.substr(0, 40) + std::string("GAIN\0" "20\rX\n", 10) +
                          afterBanner.substr(40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.Write(std::string(c.name) + ".sal", c.bytes);
        std::vector<std::string> before, after;
        int program = 0;
        RecordingPrompts prompts;
        ListReports(path, before, program, prompts);
        ASSERT_TRUE(SetFileComments(path, "", "new", prompts));
        // The second write meets the block left by the first and must replace it without touching
        // the sections; the final read must give "newer" alone.
        ASSERT_TRUE(SetFileComments(path, "", "newer", prompts));
        const std::string now = ReadBytes(path);
        EXPECT_EQ(SectionBytes(now), SectionBytes(c.bytes));
        EXPECT_NE(now.find("newer"), std::string::npos);
        ListReports(path, after, program, prompts);
        EXPECT_EQ(after, before);
        EXPECT_EQ(Comments(path), "\r\n\r\nnewer\r\n\r\n");
    }
}

TEST(SetFileComments, CommentTextIsNeverReadAsDataOrMarkers)
{
    TempDir dir;
    const std::string sample = ReadBytes(FixturePath("samples/five_sections_mixed.sal"));
    // Also a file whose second line is already the first section's header: the block then
    // stands between that header and the section's body.
    const std::string sectionOnLineTwo = kBanner + sample.substr(sample.find("Section: 1"));
    const ParseContext ctx{Revision::New, "SL4420"};
    Report expected;
    LoadReport(FixturePath("samples/five_sections_mixed.sal"), 1, kHistoryTable, ctx, expected);
    // And a banner that itself holds slashes: it is never taken for a comments marker.
    const std::string slashedBanner =
        "***** Arvicon//// Instrument : SL4420 ****\r\r\n" + sample.substr(sample.find('\n') + 1);
    // Three files times four comments. The comments hold what the readers look for: section
    // headers, program and date lines, channel description words and slashes.
    for (const std::string& original : {sample, sectionOnLineTwo, slashedBanner})
    for (const std::string& comment : {std::string("Section: 1"), std::string("Section:1\r\nProgram: 3 X\r\n1 JAN"),
                                      std::string("wind CH_DESC gusty END_CH_DESC"), std::string("1/3 octave a///b //\r\n//")}) {
        SCOPED_TRACE(comment);
        SCOPED_TRACE(original.size());
        const std::string path = dir.Write("s.sal", original);
        RecordingPrompts prompts;
        ASSERT_TRUE(SetFileComments(path, "", comment, prompts));
        std::vector<std::string> rows;
        int program = -1;
        ASSERT_TRUE(ListReports(path, rows, program, prompts));
        // Five sections with three rows each: a header in the comment counted as an extra section
        // would show here. Row 1 is the first section's label, which must not come from the
        // comment's program line.
        EXPECT_EQ(rows.size(), 15u);
        EXPECT_EQ(rows[1].find("Reverb"), std::string::npos);
        Report report;
        ASSERT_TRUE(LoadReport(path, 1, kHistoryTable, ctx, report));
        EXPECT_EQ(report.rows, expected.rows);
        EXPECT_EQ(report.program, expected.program);
        std::string description;
        const std::string stored = GetFileComments(path, description, prompts);
        // One comment has a CH_DESC to END_CH_DESC pair after the word "wind". It must stay in the
        // comment and not be split off as a description.
        EXPECT_EQ(description, "");
        EXPECT_NE(stored.find(comment), std::string::npos);
    }
}

TEST(SetFileComments, ConcurrentWritersTakeTurns)
{
    TempDir dir;
    const std::string original = ReadBytes(FixturePath("samples/five_sections_mixed.sal"));
    const std::string path = dir.Write("s.sal", original);
    auto writer = [&](char letter) {
        QuietPrompts quiet;
        for (int k = 0; k < 40; ++k) SetFileComments(path, "", std::string(20 + k, letter), quiet);
    };
    std::thread a(writer, 'a');
    std::thread b(writer, 'b');
    a.join();
    b.join();
    const std::string now = ReadBytes(path);
    EXPECT_EQ(SectionBytes(now), SectionBytes(original));
    EXPECT_EQ(now.find(kOpen), now.rfind(kOpen));
    const std::string comment = Comments(path);
    // Whichever write came last was also the final one of its thread, with k = 39, so the comment
    // must be 20 + 39 = 59 letters of one kind. A shorter or mixed text would mean a lost or torn
    // write.
    EXPECT_TRUE(comment == "\r\n\r\n" + std::string(59, 'a') + "\r\n\r\n" ||
                comment == "\r\n\r\n" + std::string(59, 'b') + "\r\n\r\n")
        << comment;
}

TEST(GetFileComments, FindsTheBlockOnlyWithinElevenLines)
{
    TempDir dir;
    const std::string block = kOpen + "\nnote\n" + kClose + "\n";
    const struct {
        std::string dump;
        // The unclosed block is read to the end of the file. Its trailing blanks are cut, and it
        // ends in one line end where the closed block has two.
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
    // Everything up to and including END_CH_DESC is taken out of the comment, with the line end
    // before it, so the text begins at the blank before "last".
    EXPECT_EQ(Comments(path, &description), " last\r\n\r\n");
    EXPECT_EQ(description, "CH_DESC mic one END_CH_DESC");

    const std::string open = dir.Write("t.sal", SessionBytes("SL4420",
        "L2\n\n" + kOpen + "\nCH_DESC without end\n" + kClose));
    // Without END_CH_DESC there is no description: the words stay in the comment.
    EXPECT_EQ(Comments(open, &description), "\r\nCH_DESC without end\r\n\r\n");
    EXPECT_EQ(description, "");
}

TEST(GetFileComments, MissingFileSaysSo)
{
    TempDir dir;
    RecordingPrompts prompts;
    std::string description;
    EXPECT_EQ(GetFileComments(dir.file("missing.sal"), description, prompts), "");
    // "-1" marks a failed read. It tells a missing file apart from a session that simply has no
    // comment, where the text is empty too but so is the description.
    EXPECT_EQ(description, "-1");
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"IDS_ERR_OPEN_COMMENTS_FILE\nThe comments cannot be read: " +
                                                         dir.file("missing.sal") + ": not found"});
}

TEST(BreakCommentLines, BreaksEveryHundredCharactersWithoutCuttingOne)
{
    const std::string a100(100, 'a'), b100(100, 'b'), c50(50, 'c');
    // A line is closed at 100 characters, or earlier when the next character would take it past
    // 125 bytes. With two-byte characters 62 make 124 bytes and a 63rd would make 126, so 150
    // split into 62, 62 and 26. Breaks put in by the function are not counted, so the second line
    // of the 250 character case is again 100 long.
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
    // The last text has four-byte characters: 31 of them make 124 bytes, so 70 split into 31, 31
    // and 8.
    for (const std::string& text : {std::string(250, 'w'), Repeat("\xc3\xa9t\xc3\xa9-", 60),
                                    Repeat("\xf0\x9f\x94\x8a", 70)}) {
        const std::string broken = BreakCommentLines(text);
        RecordingPrompts prompts;
        ASSERT_TRUE(SetFileComments(path, "", broken, prompts));
        // Every stored line fits the readers' line buffer, so none comes back split.
        std::string expected = "\r\n\r\n" + broken + "\r\n\r\n";
        // Here the breaks are spelled out, 250 letters as 100, 100 and 50, so this case does not
        // depend on BreakCommentLines for its expected text.
        if (text[0] == 'w') expected = "\r\n\r\n" + std::string(100, 'w') + "\r\n" + std::string(100, 'w') + "\r\n" +
                                       std::string(50, 'w') + "\r\n\r\n";
        EXPECT_EQ(Comments(path), expected);
    }
}

}  // namespace
}  // namespace sonara4
