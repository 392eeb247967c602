/*
 * Lists the sections of session files, loads single reports from them and checks that a
 * SectionIndex never changes the result. List gathers what one ListReports call returns and says
 * in a Listing. The index tests let that call fill an index and then hand the same index to
 * LoadReport, so the listing has to come first. Describe turns a loaded report into text, which
 * lets a plain load and an indexed one be compared in one step. An index must also stop answering
 * once the file has been rewritten.
 */
#include "data/dump_frame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/comments_store.h"
#include "sim/dump_generator.h"
#include "data/parser_test_session.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::FixturePath;
using testing::RecordingPrompts;
using testing::SessionBytes;
using testing::TempDir;

// Everything a report holds, as one text, so two loads can be compared whole.
std::string Describe(const Report& r)
{
    // Each part gets its own prefix, so a value that lands in the wrong part, such as a table
    // column among the header columns, changes the text.
    std::string s = "program=" + std::to_string(r.program) + " count=" + std::to_string(r.tableRowCount) + "\n";
    for (const auto& c : r.headerColumns) s += "hc:" + c.title + "/" + std::to_string(c.width) + "\n";
    for (const auto& row : r.headerRows) {
        s += "hr" + std::to_string(row.image) + ":";
        for (const auto& cell : row.cells) s += cell + "|";
        s += "\n";
    }
    for (const auto& c : r.tableColumns) s += "tc:" + c.title + "\n";
    for (const std::string_view row : r.rows) s += "row:" + std::string(row) + "\n";
    for (const auto& m : r.messages) s += "msg:" + m.text + "\n";
    return s + "start=" + r.startDate + " step=" + r.timeStep;
}

struct Listing {
    bool ok = false;
    std::vector<std::string> rows;
    // No listing in these tests gives -7, so another number here was set by ListReports.
    int program = -7;
    RecordingPrompts prompts;
};

Listing List(const std::string& path, SectionIndex* index = nullptr)
{
    Listing l;
    l.ok = ListReports(path, l.rows, l.program, l.prompts, index);
    return l;
}

TEST(ListReports, ListsThreeRowsPerSectionWithLabelsAndDates)
{
    const Listing l = List(FixturePath("samples/five_sections_mixed.sal"));
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.rows, (std::vector<std::string>{
                          "Section: 1", "Single Data (Prog 0)", "12 MAY 24  10:22:05",
                          "Section: 2", "Leq Hist&Stat (Prog 1)", "12 MAY 24  10:30:00",
                          "Section: 3", "Freq. Spectrum (Prog 2)", "12 MAY 24  11:00:00",
                          "Section: 4", "Reverb Time (Prog 4)", "12 MAY 24  11:05:00",
                          "Section: 5", "Single Data (Prog 0)", "12 MAY 24  11:10:00"}));
    EXPECT_EQ(l.program, 0);
    EXPECT_TRUE(l.prompts.messages.empty());
}

TEST(ListReports, HeadersWithSpacesOpenSectionsAndTitlesMapToLabels)
{
    TempDir dir;
    const std::string path = dir.Write("s.sal", SessionBytes("SL4420",
        "HEAD\n"
        "  Section : 1\n"
        "Program: 1  Leq HISTORY AND STATISTICS\n"
        "  1 GEN 99 @ 00:00:01\n"
        "Section 2\n"  // no colon: opens nothing, stays in section 1
        "Section:2 \n"
        "Program: 4  REVERBERATION TIME CALCULATION\n"
        "3 FEB 24 @ 01:02:03\n"
        "Section :  3\n"
        "Program: 3 REVERBERATION TIME CALCULATION\n"
        "4 MAR 24\n"
        "Section: 4\n"
        "Program: 7  SOMETHING ELSE\n"
        "5 APR 24\n"));
    const Listing l = List(path);
    ASSERT_TRUE(l.ok);
    // Spacing in the headers is evened out to "Section: n". A known title decides the label while
    // the number comes from the line, so the reverberation title appears with both 4 and 3. An
    // unknown title is shown without its blanks. Taking out the "@" leaves the spaces on both
    // sides of it, hence the two blanks in the dates.
    EXPECT_EQ(l.rows, (std::vector<std::string>{
                          "Section: 1", "Leq Hist&Stat (Prog 1)", "1 GEN 99  00:00:01",
                          "Section: 2", "Reverb Time (Prog 4)", "3 FEB 24  01:02:03",
                          "Section: 3", "Reverb Time (Prog 3)", "4 MAR 24",
                          "Section: 4", "SOMETHINGELSE (Prog7)", "5 APR 24"}));
    // The program handed back is that of the first section, 1, not that of the last, 7.
    EXPECT_EQ(l.program, 1);
}

TEST(ListReports, TenAndMoreSectionsEndAtTheirOwnNextHeader)
{
    DumpRecipe dumpRecipe;
    dumpRecipe.sections = 21;
    TempDir dir;
    const std::string path = dir.Write("s.sal", MakeSessionBytes("SL4420", GenerateDump(dumpRecipe)));
    const Listing l = List(path);
    ASSERT_TRUE(l.ok);
    ASSERT_EQ(l.rows.size(), 63u);
    const char* labels[] = {"Single Data (Prog 0)", "Leq Hist&Stat (Prog 1)", "Freq. Spectrum (Prog 2)",
                            "Reverb Time (Prog 4)"};
    // The generated programs repeat every four sections, so section n has label (n - 1) % 4 and
    // its rows start at 3 * (n - 1): section 6 starts at row 15 and has label 1.
    for (int n = 1; n <= 21; ++n) {
        EXPECT_EQ(l.rows[3 * (n - 1)], "Section: " + std::to_string(n));
        EXPECT_EQ(l.rows[3 * (n - 1) + 1], labels[(n - 1) % 4]) << n;
        EXPECT_FALSE(l.rows[3 * (n - 1) + 2].empty()) << n;
    }
    // Section 2 ends at section 3, not at the header of section 20.
    ParseContext ctx{Revision::New, "SL4420"};
    Report two;
    ASSERT_TRUE(LoadReport(path, 2, kHistoryTable, ctx, two));
    EXPECT_EQ(two.program, 1);
    // This is exactly what the recipe sets for one history section, so no row of a later section
    // has slipped in.
    EXPECT_EQ(static_cast<int>(two.rows.size()), dumpRecipe.historyLength + dumpRecipe.historyBlocks);
}

TEST(ListReports, MissingFileAndFilesWithoutReportsSayWhy)
{
    TempDir dir;
    // A path that cannot be opened as a regular file gives the Error icon and the cause; a file
    // that was read but has no section 1 gives the Exclamation icon. "/dev/zero" never ends, so it
    // has to be refused by its type and not by reading it. A file with only "Section: 2" has no
    // report, since the listing starts at section 1.
    const struct {
        std::string path;
        std::string message;
        MessageIcon icon;
    } cases[] = {
        {dir.file("missing.sal"), "Error : unable to open Dump File\n" + dir.file("missing.sal") + ": not found",
         MessageIcon::Error},
        {dir.dir(), "Error : unable to open Dump File\n" + dir.dir() + ": is a folder, not a file", MessageIcon::Error},
        {"/dev/zero", "Error : unable to open Dump File\n/dev/zero: is not a regular file (a device, a pipe or a socket)",
         MessageIcon::Error},
        {dir.Write("empty.sal", ""), "Error : no report found.", MessageIcon::Exclamation},
        {dir.Write("none.sal", SessionBytes("SL4420", "HEAD\nSection: 2\nProgram: 0 SINGLE DATA RECORD\n")),
         "Error : no report found.", MessageIcon::Exclamation},
        {dir.Write("bin.sal", std::string("\0\x01\xff\x80Section\0:1\n", 15)), "Error : no report found.",
         MessageIcon::Exclamation},
    };
    for (const auto& c : cases) {
        const Listing l = List(c.path);
        EXPECT_FALSE(l.ok) << c.path;
        EXPECT_TRUE(l.rows.empty()) << c.path;
        EXPECT_EQ(l.prompts.messages, std::vector<std::string>{c.message}) << c.path;
        EXPECT_EQ(l.prompts.icons, std::vector<MessageIcon>{c.icon}) << c.path;
    }
}

TEST(ListReports, BadBodiesStillGiveRows)
{
    TempDir dir;
    const std::string megaLine(3'000'000, 'x');
    // A section counts as soon as its header is there. What the body lacks becomes an empty row,
    // so each section still gives three rows.
    const struct {
        std::string bytes;
        std::vector<std::string> rows;
    } cases[] = {
        // a header without a body, at the end of the file
        {SessionBytes("SL4420", "Section: 1"), {"Section: 1", "", ""}},
        // a program line but no date line before the end
        {SessionBytes("SL4420", "Section: 1\nProgram: 2 FREQUENCY SPECTRUM ANALYSIS\nno date"),
         {"Section: 1", "Freq. Spectrum (Prog 2)", ""}},
        // a line of megabytes inside the body, read in pieces
        {SessionBytes("SL4420", "Section: 1\n" + megaLine + "\nProgram: 0 SINGLE DATA RECORD\n1 MAY 24\n"),
         {"Section: 1", "Single Data (Prog 0)", "1 MAY 24"}},
        // truncated in the middle of the date line, without a line end
        {"B\r\r\nSection: 1\r\r\nProgram: 0 SINGLE DATA RECORD\r\r\n12 MA", {"Section: 1", "Single Data (Prog 0)", "12 MA"}},
    };
    for (const auto& c : cases) {
        const std::string path = dir.Write("bad.sal", c.bytes);
        const Listing l = List(path);
        EXPECT_TRUE(l.ok);
        EXPECT_EQ(l.rows, c.rows);
        Report report;
        LoadReport(path, 1, kHistoryTable, ParseContext{}, report);  // must simply return
    }
}

// A session whose lines trip the index: a header whose "Section" is spread by a blank
// (LoadReport's own search skips it), headers written twice, a header without a body.
std::string TrickySession()
{
    DumpRecipe dumpRecipe;
    dumpRecipe.sections = 12;
    std::string dump = GenerateDump(dumpRecipe);
    // The line end in the search makes it match the whole header of section 2. Both extra headers
    // land at the end of section 1, ahead of the proper headers 3 and 5, so a search from the top
    // meets them first.
    dump.insert(dump.find("Section: 2\r\n"), "Sec tion: 3\r\nSection: 5\r\n");
    dump += "Section: 13\r\n";
    return MakeSessionBytes("SL4410", dump);
}

TEST(LoadReport, GivesTheSameReportWithAndWithoutTheIndex)
{
    TempDir dir;
    const std::string path = dir.Write("s.sal", TrickySession());
    SectionIndex index;
    ASSERT_TRUE(List(path, &index).ok);
    for (Revision revision : {Revision::New, Revision::Old}) {
        const ParseContext ctx{revision, "SL4410"};
        // Sections 0 and 14 have no header, so the two loads must also agree on finding nothing;
        // 13 has a header but no body.
        for (int section = 0; section <= 14; ++section) {
            for (int mode : {kHistoryTable, kStatisticsTable, kHeaderOnly}) {
                // Fresh reports for each pass, so that nothing left from an earlier mode can make
                // the two texts agree.
                Report plain, indexed;
                const bool foundPlain = LoadReport(path, section, mode, ctx, plain);
                const bool foundIndexed = LoadReport(path, section, mode, ctx, indexed, &index);
                EXPECT_EQ(foundPlain, foundIndexed) << section;
                EXPECT_EQ(Describe(plain), Describe(indexed)) << "section " << section << " mode " << mode;
            }
        }
    }
}

TEST(LoadReport, IndexIsDroppedWhenTheFileChanges)
{
    TempDir dir;
    DumpRecipe dumpRecipe;
    dumpRecipe.sections = 6;
    const std::string path = dir.Write("s.sal", MakeSessionBytes("SL4420", GenerateDump(dumpRecipe)));
    const ParseContext ctx{Revision::New, "SL4420"};
    SectionIndex index;
    ASSERT_TRUE(List(path, &index).ok);
    // Shows that the listing filled the index; without this the empty lookup after the rewrite
    // would prove nothing.
    ASSERT_TRUE(index.Lookup(path, 3).has_value());

    // Another program rewrites the file: the sections move.
    dumpRecipe.sections = 8;
    dumpRecipe.seed = 9;
    // The added first line pushes the headers down, so a position kept from the old file would
    // point to the wrong place.
    dir.Write("s.sal", MakeSessionBytes("SL4420", "PREFACE\r\n" + GenerateDump(dumpRecipe)));
    EXPECT_FALSE(index.Lookup(path, 3).has_value());
    for (int section = 1; section <= 8; ++section) {
        Report plain, indexed;
        LoadReport(path, section, kHistoryTable, ctx, plain);
        // The outdated index is passed on purpose: the load must still give the plain result, also
        // for sections 7 and 8, which the first listing never saw.
        LoadReport(path, section, kHistoryTable, ctx, indexed, &index);
        EXPECT_EQ(Describe(plain), Describe(indexed)) << section;
    }

    // A comments write through the program drops the index at once.
    ASSERT_TRUE(List(path, &index).ok);
    ASSERT_TRUE(index.Lookup(path, 3).has_value());
    RecordingPrompts prompts;
    // Here the writer is given the index, unlike the rewrite above, which had to be noticed from
    // the file.
    ASSERT_TRUE(SetFileComments(path, "", "a note", prompts, &index));
    EXPECT_FALSE(index.Lookup(path, 3).has_value());
}

TEST(LoadReport, MissingFileOrSectionLeavesTheTableEmpty)
{
    TempDir dir;
    const ParseContext ctx{Revision::New, "SL4420"};
    Report report;
    // A count left from an earlier load; after the failed loads below it must be back at 0.
    report.tableRowCount = 5;
    EXPECT_FALSE(LoadReport(dir.file("missing.sal"), 1, kHistoryTable, ctx, report));
    EXPECT_FALSE(LoadReport(FixturePath("samples/five_sections_mixed.sal"), 6, kHistoryTable, ctx, report));
    EXPECT_EQ(report.tableRowCount, 0);
    EXPECT_FALSE(LoadReport(dir.dir(), 1, kHistoryTable, ctx, report));
}

}  // namespace
}  // namespace sonara4
