/*
 * Checks the three file commands against real files in a temporary folder: opening a session,
 * copying it whole, and writing a new session from selected sections. RecordingPrompts stands in
 * for the user interface, so a test can compare the exact messages a command raised. The failure
 * tests also look at the target afterwards, since a command that reports failure must leave it as
 * it was. For selected sections, the SaveSelected helper lists the source, saves, then lists the
 * result, because the save takes the section names in the form the listing gives them.
 */
#include "data/session_file_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/comments_store.h"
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

TEST(OpenSessionFile, ChecksNameFileAndBanner)
{
    TempDir dir;
    dir.Write("good.sal", SessionBytes("SL4410", "x"));
    dir.Write("upper.SAL", SessionBytes("SL4410", "x"));
    dir.Write("nomodel.sal", SessionBytes("SL9999", "x"));
    std::filesystem::create_directory(dir.file("folder.sal"));
    // The name is checked before the disk is touched: "noext" does not exist, yet it gives
    // WrongName and not Unreadable. The extension is case-sensitive, so "upper.SAL" is refused
    // although its content is the same as that of "good.sal".
    const struct {
        std::string name;
        OpenStatus status;
        std::string message;
    } cases[] = {
        {"good.sal", OpenStatus::Opened, ""},
        {"upper.SAL", OpenStatus::WrongName, "Wrong file name"},
        {"noext", OpenStatus::WrongName, "Wrong file name"},
        {"missing.sal", OpenStatus::Unreadable,
         "ERROR: Unable to open selected file.\n" + dir.file("missing.sal") + ": not found"},
        {"folder.sal", OpenStatus::Unreadable,
         "ERROR: Unable to open selected file.\n" + dir.file("folder.sal") + ": is a folder, not a file"},
        {"nomodel.sal", OpenStatus::NoModel, "ERROR: Instrument type not found in selected file"},
    };
    for (const auto& c : cases) {
        RecordingPrompts prompts;
        const OpenedSession opened = OpenSessionFile(dir.file(c.name), prompts);
        EXPECT_EQ(opened.status, c.status) << c.name;
        // An empty message in the table means that no prompt may appear. The whole list is
        // compared, so a message shown twice fails too.
        EXPECT_EQ(prompts.messages, c.message.empty() ? std::vector<std::string>{}
                                                      : std::vector<std::string>{c.message})
            << c.name;
    }
}

TEST(OpenSessionFile, OpenedFileSetsModelTitleAndInstrument)
{
    TempDir dir;
    const std::string path = dir.Write("Morning run.sal", SessionBytes("SL4420", "x"));
    RecordingPrompts prompts;
    const OpenedSession opened = OpenSessionFile(path, prompts);
    EXPECT_EQ(opened.model, "SL4420");
    // The title takes the file name without its folder and extension, keeps the blank inside it,
    // and sets two blanks after the model.
    EXPECT_EQ(opened.windowTitle, "Sonara4 - SL4420  Morning run");
}

TEST(SaveSessionCopy, CopiesEveryByteAndReplacesTheTarget)
{
    TempDir dir;
    // The length of 30 is given because the text holds a NUL byte: without it the string would
    // stop after the 24 characters before the NUL. The mixed line ends would reveal a copy made
    // line by line or in text mode, and the 200000 further bytes make the file too long for a
    // small buffer.
    const std::string bytes = std::string("banner\r\r\nbare lf\nlone\rcr\0nul\r\n", 30) + std::string(200000, 'z');
    const std::string source = dir.Write("a.sal", bytes);
    const std::string dest = dir.Write("b.sal", "old content that is longer than nothing");
    RecordingPrompts prompts;
    ASSERT_TRUE(SaveSessionCopy(source, dest, prompts));
    EXPECT_EQ(ReadBytes(dest), bytes);
    EXPECT_TRUE(prompts.messages.empty());
    // Nothing is left beside the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

TEST(SaveSessionCopy, FailureSaysSoAndLeavesTheTargetAlone)
{
    TempDir dir;
    const std::string source = dir.Write("a.sal", "data\r\n");
    const std::string dest = dir.Write("b.sal", "keep me");
    std::filesystem::create_directory(dir.file("folder.sal"));
    ::mkfifo(dir.file("pipe.sal").c_str(), 0600);
    // A device node of our own (the null device's numbers): a write must never reach a system device.
    const std::string device = dir.file("null.dev");
    // Making a device node usually needs privileges, so the device case is added below just when
    // this succeeds.
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    const std::string notRegular = ": is not a regular file (a device, a pipe or a socket)";
    struct Case {
        std::string source, dest, reason;
    };
    // The first three cases fail on the source and the others on the target. The reason names the
    // file at fault, so a mix-up of the two paths would show.
    std::vector<Case> cases = {
        {dir.file("missing.sal"), dest, dir.file("missing.sal") + ": not found"},
        {dir.path().string(), dest, dir.path().string() + ": is a folder, not a file"},
        {"/dev/zero", dest, "/dev/zero" + notRegular},  // would never end
        {source, dir.file("folder.sal"), dir.file("folder.sal") + ": is a folder, not a file"},
        {source, dir.file("pipe.sal"), dir.file("pipe.sal") + notRegular},
        {source, dir.file("no/such/dir/c.sal"), dir.file("no/such/dir/c.sal") + ": a folder on the way does not exist"},
    };
    if (haveDevice) cases.push_back({source, device, device + notRegular});
    for (const auto& c : cases) {
        RecordingPrompts prompts;
        EXPECT_FALSE(SaveSessionCopy(c.source, c.dest, prompts)) << c.source << " -> " << c.dest;
        ASSERT_EQ(prompts.messages.size(), 1u);
        // rfind with position 0 matches at the start alone, so this is a prefix test; the reason
        // may then stand anywhere in the message.
        EXPECT_EQ(prompts.messages[0].rfind("Error : File not saved.\n", 0), 0u);
        EXPECT_NE(prompts.messages[0].find(c.reason), std::string::npos) << prompts.messages[0];
    }
    // A save that renamed a finished file over its target would turn the pipe or the device into a
    // regular file, so their types are checked again after the loop.
    EXPECT_TRUE(std::filesystem::is_fifo(dir.file("pipe.sal")));
    if (haveDevice) {
        EXPECT_TRUE(std::filesystem::is_character_file(device));
    }
    // This file was the target in the three cases with a bad source.
    EXPECT_EQ(ReadBytes(dest), "keep me");
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder.sal")));
}

// What one save left behind: its result, the rows listed from the new file and the messages of the
// save itself. Messages from the two listings go to a separate object, so they can't be mistaken
// for those of the save.
struct Saved {
    bool ok = false;
    std::vector<std::string> rows;
    RecordingPrompts prompts;
};

// Saves the sections given by their numbers, counted from 1, and lists the result. It asserts
// nothing itself, so the caller must check ok before relying on rows.
Saved SaveSelected(const std::string& source, const std::string& dest, const std::vector<int>& sections)
{
    Saved s;
    std::vector<std::string> rows;
    int program = 0;
    RecordingPrompts listPrompts;
    ListReports(source, rows, program, listPrompts);
    std::vector<std::string> selected;
    // The listing gives three strings per section, the first being its name, so section 5 is found
    // at index 12. A section that isn't listed makes at() throw instead of selecting the wrong
    // text.
    for (int n : sections) selected.push_back(rows.at(3 * static_cast<std::size_t>(n - 1)));
    s.ok = SaveSelectedReports(source, dest, selected, s.prompts);
    program = 0;
    ListReports(dest, s.rows, program, listPrompts);
    return s;
}

TEST(SaveSelectedReports, RenumbersTheChosenSectionsAndKeepsTheirBodies)
{
    TempDir dir;
    const std::string source = FixturePath("samples/five_sections_mixed.sal");
    const ParseContext ctx{Revision::New, "SL4420"};
    const struct {
        std::vector<int> sections;
    } cases[] = {{{2, 5}}, {{2, 3}}, {{1}}, {{4, 5}}};
    // The target name is the same in each round, so from the second round on the save also has to
    // replace an earlier result.
    for (const auto& c : cases) {
        const std::string dest = dir.file("out.sal");
        const Saved s = SaveSelected(source, dest, c.sections);
        ASSERT_TRUE(s.ok);
        ASSERT_EQ(s.rows.size(), 3 * c.sections.size());
        for (std::size_t k = 0; k < c.sections.size(); ++k) {
            EXPECT_EQ(s.rows[3 * k], "Section: " + std::to_string(k + 1));
            Report original, copy;
            // Position k in the selection becomes section k + 1 of the copy: for {2, 5}, section 2
            // of the copy is compared with section 5 of the source. Fresh reports in each round
            // keep values from an earlier load out of the comparison.
            LoadReport(source, c.sections[k], kHistoryTable, ctx, original);
            LoadReport(dest, static_cast<int>(k) + 1, kHistoryTable, ctx, copy);
            EXPECT_EQ(copy.rows, original.rows) << c.sections[k];
            EXPECT_EQ(copy.program, original.program);
        }
    }
}

TEST(SaveSelectedReports, WritesTheNewHeadersAsTheProgramWritesLines)
{
    TempDir dir;
    const std::string source = dir.Write("s.sal", SessionBytes("SL4420",
        "HEAD\nSection: 1\nbody one\nSection: 2\nbody two\nSection: 3\nbody three"));
    const std::string dest = dir.file("out.sal");
    const Saved s = SaveSelected(source, dest, {1, 3});
    ASSERT_TRUE(s.ok);
    // Section 3 moves up to number 2, and the text before the first section is kept. The new
    // headers have no blank after the colon, although the listing shows "Section: 1", and the
    // lines end with two CRs and an LF.
    EXPECT_EQ(ReadBytes(dest),
              "***** Arvicon Instrument : SL4420 ****\r\r\nHEAD\r\r\n"
              "Section:1\r\r\nbody one\r\r\n"
              "Section:2\r\r\nbody three\r\r\n");
}

TEST(SaveSelectedReports, KeepsTheCommentsBlock)
{
    TempDir dir;
    // SetFileComments changes the file it is given, so the test works on a copy of the fixture.
    const std::string source = dir.Write("s.sal", ReadBytes(FixturePath("samples/five_sections_mixed.sal")));
    RecordingPrompts prompts;
    ASSERT_TRUE(SetFileComments(source, "", "kept note", prompts));
    const std::string dest = dir.file("out.sal");
    ASSERT_TRUE(SaveSelected(source, dest, {3}).ok);
    std::string description;
    // The note comes back with two line ends before it and two after it, not as the bare text that
    // was set.
    EXPECT_EQ(GetFileComments(dest, description, prompts), "\r\n\r\nkept note\r\n\r\n");
}

TEST(SaveSelectedReports, UnusableFilesSayWhyAndLeaveTheTarget)
{
    TempDir dir;
    const std::string source = FixturePath("samples/five_sections_mixed.sal");
    std::filesystem::create_directory(dir.file("folder.sal"));
    const std::string existing = dir.Write("existing.sal", "keep me");
    // The first case has a bad source and the other two a bad target. The message must name the
    // file at fault, which the check below works out from whether the source is the good fixture.
    const struct {
        std::string source, dest;
    } cases[] = {
        {dir.file("missing.sal"), existing},
        {source, dir.file("folder.sal")},
        {source, dir.file("no/such/dir/out.sal")},
    };
    for (const auto& c : cases) {
        RecordingPrompts prompts;
        EXPECT_FALSE(SaveSelectedReports(c.source, c.dest, {"Section: 1"}, prompts));
        ASSERT_EQ(prompts.messages.size(), 1u);
        // The known text, then the file that failed.
        EXPECT_EQ(prompts.messages[0].rfind("ERROR: Unable to open sorg. file or dest. file\n" +
                                                (c.source == source ? c.dest : c.source) + ": ",
                                            0),
                  0u)
            << prompts.messages[0];
    }
    // This was the target of the case with the missing source, so the source has to be found
    // unusable before the target is replaced.
    EXPECT_EQ(ReadBytes(existing), "keep me");
}

TEST(SaveSelectedReports, SectionNotInTheFileIsLeftOut)
{
    TempDir dir;
    const std::string source = dir.Write("s.sal", SessionBytes("SL4420", "HEAD\nSection: 1\nbody one"));
    const std::string dest = dir.file("out.sal");
    RecordingPrompts prompts;
    // A selected section that the file lacks doesn't make the save fail: the call returns true and
    // the output holds the one section that was found.
    ASSERT_TRUE(SaveSelectedReports(source, dest, {"Section: 1", "Section: 7"}, prompts));
    EXPECT_EQ(ReadBytes(dest), "***** Arvicon Instrument : SL4420 ****\r\r\nHEAD\r\r\nSection:1\r\r\nbody one\r\r\n");
}

}  // namespace
}  // namespace sonara4
