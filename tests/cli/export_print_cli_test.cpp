// sonara4-cli export and print run as programs: the files they write, read back, their
// messages and exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "sim/dump_generator.h"
#include "export/xlsx_sheet_reader.h"
#include "print/qt/pdf_read_back.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::CommandOutput;
using testing::PdfPageCount;
using testing::PdfPages;
using testing::ReadBytes;
using testing::ReadSheetCells;
using testing::TempDir;

// Drives the command-line tool through a shell and checks what it leaves behind. Each test makes
// its own temporary folder, hands arguments to Tool, then looks at the exit code, the error text
// and the output file, which is read back as sheet cells, PDF page texts or raw bytes. Exit code 0
// means the file was written, 1 that the request could not be carried out, 2 that the arguments
// were not accepted. Input comes from the fixtures folder or, where the number of levels matters,
// from HistorySession. Output names matter within a test, because export refuses a name that is
// already taken unless --force is given.
const std::string kSessions = std::string(SONARA4_FIXTURES_DIR) + "/samples/";

// code stays -1 until the exit status has been parsed, so a default Outcome cannot pass for a
// successful run.
struct Outcome {
    int code = -1;
    std::string err;
};

// Runs the tool without a display and without a chosen Qt platform, as from a plain
// terminal or a cron job, with the environment variables of environment ("NAME=value")
// added. stdout is not looked at.
Outcome Tool(const std::vector<std::string>& args, const std::string& environment = {})
{
    // The error text goes to a folder of its own, not the test's. Tests that count the entries of
    // their folder or expect it empty would otherwise find the err file there.
    TempDir io;
    // The environment text goes into the shell line unquoted so that env sees it as an assignment
    // before the program name. A caller whose value may hold spaces has to put the quotes inside
    // the text, as in NAME='some value'.
    std::string line = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + environment + " '" +
                       std::string(SONARA4_CLI) + "'";
    // Single quotes carry spaces and parentheses through the shell unchanged. An argument that
    // itself contains a single quote would end the quoting early, so the tests must not pass one.
    for (const auto& a : args) line += " '" + a + "'";
    // Both redirections belong to the tool alone; the echo after the semicolon still writes to the
    // captured output. The captured text is therefore just the exit status, for example "1" and a
    // line break.
    line += " 2>'" + io.file("err") + "' >/dev/null; echo $?";
    Outcome o;
    // stoi stops at the line break after the digits. The tool has finished by then, so the error
    // file can be read next.
    o.code = std::stoi(CommandOutput(line));
    o.err = ReadBytes(io.file("err"));
    return o;
}

// Writes a session holding program 1 with one block of the given number of levels and returns its
// path. The name is fixed: a second call with the same folder gives the same path, so finish with
// the first session before making another.
std::string HistorySession(const TempDir& dir, int levels)
{
    DumpRecipe dumpRecipe;
    dumpRecipe.programs = {1};
    dumpRecipe.historyLength = levels;
    dumpRecipe.historyBlocks = 1;
    return dir.Write("history.sal", MakeSessionBytes("SL4420", GenerateDump(dumpRecipe)));
}

TEST(ExportCommand, EveryReportKindToAWorkbook)
{
    TempDir dir;
    struct Case {
        int section;
        std::string mode;
        std::string a1;  // the title of column A
        // Kept as text and compared as a number, so "30" also matches a cell stored as 30.0. The
        // time of day is the fraction: 10:30 is 10.5 / 24 = 0.4375.
        std::string a2;
        // False for the reverberation report, which fills a single column; the others put a second
        // value beside the first.
        bool hasB;
    };
    // The history's A2 is the date-time 2024/05/12 10:30:00, in days from 1899/12/30.
    for (const Case& c : {Case{2, "history", "Date time", "45424.4375", true}, Case{2, "statistics", "Leq (dB)", "30", true},
                          Case{3, "history", "Freq (Hz)", "31.5", true}, Case{4, "history", "Value (dB)", "95.2", false}}) {
        const std::string out = dir.file("r" + std::to_string(c.section) + c.mode + ".xlsx");
        const Outcome o = Tool({"export", kSessions + "five_sections_mixed.sal", "--section", std::to_string(c.section), "--mode",
                                c.mode, "-o", out});
        ASSERT_EQ(o.code, 0) << o.err;
        const auto cells = ReadSheetCells(out);
        // Stops the test here when the sheet has no first value, since the at() calls below would
        // throw on a missing cell.
        ASSERT_TRUE(cells.count("A2")) << out;
        EXPECT_TRUE(cells.at("A1").isText);
        EXPECT_EQ(cells.at("A1").value, c.a1);
        EXPECT_FALSE(cells.at("A2").isText);
        EXPECT_EQ(std::stod(cells.at("A2").value), std::stod(c.a2));
        EXPECT_EQ(cells.count("B2"), c.hasB ? 1u : 0u);
    }
    // Section 1 holds single data, which export turns down. The message must say so and no
    // workbook may appear.
    const Outcome single = Tool({"export", kSessions + "five_sections_mixed.sal", "--section", "1", "-o", dir.file("s.xlsx")});
    EXPECT_EQ(single.code, 1);
    EXPECT_NE(single.err.find("single-data"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("s.xlsx")));
}

// The spreadsheet library is opened when a workbook is written: one that lacks a function
// the writer calls (here a library of that name found first on the search path) is
// refused with a message that names it, and no file is left behind.
TEST(ExportCommand, AnIncompleteSpreadsheetLibraryIsNamedAndNoWorkbookIsLeft)
{
    TempDir dir;
    const std::string session = HistorySession(dir, 10);
    // The folder path is quoted inside the assignment because Tool passes this text to the shell
    // as it stands.
    const Outcome o = Tool({"export", session, "--section", "1", "-o", dir.file("h.xlsx")},
                           "LD_LIBRARY_PATH='" + std::string(INCOMPLETE_XLSXWRITER_DIR) + "'");
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("Cannot write " + dir.file("h.xlsx") + ": the spreadsheet library libxlsxwriter.so.4 lacks workbook_new_opt"),
              std::string::npos)
        << o.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("h.xlsx")));
    // Counting the entries also catches a leftover under another name, such as a partly written
    // temporary file, which the check for h.xlsx alone would miss.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // the session only
    // The same export with the installed library works: the csv is not affected either way.
    EXPECT_EQ(Tool({"export", session, "--section", "1", "-o", dir.file("h.csv")},
                   "LD_LIBRARY_PATH='" + std::string(INCOMPLETE_XLSXWRITER_DIR) + "'").code, 0);
    // Works without --force because the failed run above left nothing under this name.
    EXPECT_EQ(Tool({"export", session, "--section", "1", "-o", dir.file("h.xlsx")}).code, 0);
}

TEST(ExportCommand, ThirtyThousandValuesGoInOneSheetOneMoreAsksForAnInterval)
{
    TempDir dir;
    // Exactly the limit: 30000 levels are accepted without choosing an interval, and one more is
    // refused below.
    const std::string session = HistorySession(dir, 30000);
    ASSERT_EQ(Tool({"export", session, "--section", "1", "-o", dir.file("all.xlsx")}).code, 0);
    const auto cells = ReadSheetCells(dir.file("all.xlsx"));
    // Two header cells, then a date-time and a level for each of the 30000 rows.
    EXPECT_EQ(cells.size(), 2u + 60000u);
    EXPECT_TRUE(cells.at("A1").isText);
    // Every level has its date-time, later than the one before.
    for (int row = 3; row <= 30001; ++row) {
        // Row 1 is the header and row 2 the first level, so the comparison with the row above
        // starts at row 3 and ends at row 30001, the last level.
        const auto& a = cells.at("A" + std::to_string(row));
        ASSERT_FALSE(a.isText) << row;
        ASSERT_GT(std::stod(a.value), std::stod(cells.at("A" + std::to_string(row - 1)).value)) << row;
    }
    EXPECT_FALSE(cells.at("B30001").isText);

    const std::string longer = HistorySession(dir, 30001);
    const Outcome refused = Tool({"export", longer, "--section", "1", "-o", dir.file("more.xlsx")});
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("A workbook takes at most 30000 levels at a time; choose the range to export."),
              std::string::npos);
    // Intervals change at multiples of 30000, so the second one here holds just levels 30000 and
    // 30001. The message lists the choices, which lets the user pick one without another command.
    EXPECT_NE(refused.err.find("Interval  2   Levels 30000 to 30001 of 30001"), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("more.xlsx")));
}

TEST(ExportCommand, ThreeIntervalsTheLastRunningToTheEndOfTheTable)
{
    TempDir dir;
    const std::string session = HistorySession(dir, 70000);  // a start-date row and 70000 levels
    // 70000 levels make three intervals, so 4 is a wrong argument and exits with 2. Leaving the
    // interval out of a too long export exits with 1 instead.
    const Outcome beyond = Tool({"export", session, "--section", "1", "--interval", "4", "-o", dir.file("x.csv")});
    EXPECT_EQ(beyond.code, 2);
    EXPECT_NE(beyond.err.find("Interval  3   Levels 60000 to 70000 of 70000"), std::string::npos) << beyond.err;
    ASSERT_EQ(Tool({"export", session, "--section", "1", "--interval", "1", "-o", dir.file("one.xlsx")}).code, 0);
    ASSERT_EQ(Tool({"export", session, "--section", "1", "--interval", "3", "-o", dir.file("three.xlsx")}).code, 0);
    const auto first = ReadSheetCells(dir.file("one.xlsx"));
    // The start-date row takes place 0 of the table, so the first interval carries levels 1 to
    // 29999, one fewer than 30000.
    EXPECT_EQ(first.size(), 2u + 2u * 29999u);  // the header; the start-date row is not a value
    EXPECT_EQ(first.at("A1").value, "Date time");
    const auto third = ReadSheetCells(dir.file("three.xlsx"));
    // Both ends count: 60000 to 70000 is 10001 levels, two cells each, plus the two headers.
    EXPECT_EQ(third.size(), 2u + 2u * 10001u);
    EXPECT_FALSE(third.at("A2").isText);
    // The header and 10001 levels end at row 10002; a row after that would mean the interval ran
    // past the table.
    EXPECT_EQ(third.count("A10003"), 0u);
}

TEST(ExportCommand, CsvAndTheFilesThatAreNotReplaced)
{
    TempDir dir;
    const std::string out = dir.file("spectrum.csv");
    ASSERT_EQ(Tool({"export", kSessions + "five_sections_mixed.sal", "--section", "3", "-o", out}).code, 0);
    // The 30 characters cover the heading line (19), the whole 31.5 Hz line (10) and the first
    // digit of the next band, which shows that the rows follow without a blank line.
    EXPECT_EQ(ReadBytes(out).substr(0, 30), "Freq (Hz),Leq (dB)\n31.5,63.3\n6");
    // A different section is exported on purpose: its heading starts with "Date time", so the
    // check below can tell a kept file from a replaced one.
    const Outcome again = Tool({"export", kSessions + "five_sections_mixed.sal", "--section", "2", "-o", out});
    EXPECT_EQ(again.code, 1);
    EXPECT_NE(again.err.find("already exists"), std::string::npos);
    EXPECT_EQ(ReadBytes(out).substr(0, 9), "Freq (Hz)");
    EXPECT_EQ(Tool({"export", kSessions + "five_sections_mixed.sal", "--section", "2", "-o", out, "--force"}).code, 0);
    EXPECT_EQ(ReadBytes(out).substr(0, 19), "Date time,Leq (dB)\n");
    // The ending of the output name selects the format, and .ods is none of them. This and the
    // missing --section are argument errors (2); a session that cannot be opened is a failed run
    // (1).
    EXPECT_EQ(Tool({"export", kSessions + "five_sections_mixed.sal", "--section", "2", "-o", dir.file("a.ods")}).code, 2);
    EXPECT_EQ(Tool({"export", kSessions + "five_sections_mixed.sal", "-o", dir.file("a.csv")}).code, 2);
    EXPECT_EQ(Tool({"export", dir.file("none.sal"), "--section", "2", "-o", dir.file("a.csv")}).code, 1);
    // Creating a file in /sys is refused even to root, whereas a folder without write permission
    // would not stop a test run as root.
    const Outcome denied = Tool({"export", kSessions + "five_sections_mixed.sal", "--section", "2", "-o", "/sys/a.csv"});
    EXPECT_EQ(denied.code, 1);
    EXPECT_NE(denied.err.find("Cannot write /sys/a.csv: permission denied"), std::string::npos) << denied.err;
}

TEST(ExportCommand, AFolderThatIsThereIsNeverCalledMissing)
{
    TempDir dir;
    // Creating the file fails with the same system error in both places, so the tool has to look
    // at the folder itself to give the right cause.
    const struct {
        std::string out;
        std::string cause;
    } cases[] = {
        // /proc is there but answers "no such file" to every new name.
        {"/proc/nope.csv", "Cannot write /proc/nope.csv: its folder takes no new files"},
        {dir.file("missing/nope.csv"), "a folder on the way does not exist"},
    };
    for (const auto& c : cases) {
        const Outcome o = Tool({"export", kSessions + "five_sections_mixed.sal", "--section", "3", "-o", c.out});
        EXPECT_EQ(o.code, 1) << c.out;
        EXPECT_NE(o.err.find(c.cause), std::string::npos) << o.err;
    }
}

TEST(PrintCommand, EveryReportKindToAPdfWithoutADisplay)
{
    TempDir dir;
    struct Case {
        int section;
        std::string mode;
        std::string title;
        int pages;
        std::string firstRow;
    };
    for (const Case& c : {Case{1, "history", "(Single Data)", 1, "SPL A FAST"}, Case{2, "history", "(Leq History)", 2, "64.7 dB"},
                          Case{2, "statistics", "(Leq Statistic)", 2, "30.0 dB"}, Case{3, "history", "(Freq. Spectrum Analysis)", 2, "31.5"},
                          Case{4, "history", "(Reverberation Time)", 2, "95.2 dB"}}) {
        const std::string out = dir.file(std::to_string(c.section) + c.mode + ".pdf");
        const Outcome o = Tool({"print", kSessions + "five_sections_mixed.sal", "--section", std::to_string(c.section), "--mode", c.mode, "-o", out});
        ASSERT_EQ(o.code, 0) << o.err;
        // Also catches warnings, such as Qt complaining about a missing display, that would leave
        // the exit code at 0.
        EXPECT_EQ(o.err, "");
        EXPECT_EQ(PdfPageCount(out), c.pages) << out;
        const auto pages = PdfPages(out);
        ASSERT_FALSE(pages.empty());
        EXPECT_NE(pages[0].find("SL4420 - Report" + std::to_string(c.section)), std::string::npos) << pages[0];
        EXPECT_NE(pages[0].find(c.title), std::string::npos) << pages[0];
        EXPECT_NE(pages[0].find(c.firstRow), std::string::npos) << pages[0];
        // The second page is looked at only for the two-page reports; single data has no page at
        // index 1.
        if (c.pages == 2) {
            EXPECT_NE(pages[1].find("Page : 2"), std::string::npos);
        }
    }
}

// In the old-revision build the reverberation report is program 3.
TEST(ExportAndPrintCommands, OldRevisionReverberationIsProgramThree)
{
    TempDir dir;
    const std::string session = std::string(SONARA4_FIXTURES_DIR) + "/parsers/old_revision_sl4410.sal";
    ASSERT_EQ(Tool({"export", session, "--section", "3", "--revision", "old", "-o", dir.file("r.xlsx")}).code, 0);
    const auto cells = ReadSheetCells(dir.file("r.xlsx"));
    ASSERT_TRUE(cells.count("A2"));
    EXPECT_FALSE(cells.at("A2").isText);
    // One column, as for program 4 in the mixed session: the revision changes the program number,
    // not the layout of the report.
    EXPECT_EQ(cells.count("B2"), 0u);
    ASSERT_EQ(Tool({"print", session, "--section", "3", "--revision", "old", "-o", dir.file("r.pdf")}).code, 0);
    EXPECT_NE(testing::Squeezed(PdfPages(dir.file("r.pdf"))[0]).find("SL4410 - Report3 (Reverberation Time)"), std::string::npos);
    // Read as the new revision, program 3 is no report kind of the views.
    EXPECT_EQ(Tool({"print", session, "--section", "3", "-o", dir.file("n.pdf")}).code, 1);
    // The section exists but its program has no report here, so the message gives the program
    // number instead of calling the section missing.
    const Outcome other = Tool({"export", session, "--section", "3", "-o", dir.file("n.xlsx")});
    EXPECT_EQ(other.code, 1);
    EXPECT_NE(other.err.find("program 3"), std::string::npos) << other.err;
}

TEST(PrintCommand, GraphPagesOfAHistoryAndASpectrum)
{
    TempDir dir;
    const std::string session = kSessions + "five_sections_mixed.sal";
    ASSERT_EQ(Tool({"print", session, "--section", "2", "--graph", "--title", "Yard", "-o", dir.file("h.pdf")}).code, 0);
    std::vector<std::string> pages = PdfPages(dir.file("h.pdf"));
    // With --graph the history takes one page, where its table in the test above takes two.
    ASSERT_EQ(pages.size(), 1u);
    std::string text = testing::Squeezed(pages[0]);
    EXPECT_NE(text.find("Yard"), std::string::npos) << text;
    EXPECT_NE(text.find("Start Date: 2024/05/12 10:30:00"), std::string::npos) << text;
    EXPECT_NE(text.find("UnderFlow-OverFlow"), std::string::npos) << text;

    ASSERT_EQ(Tool({"print", session, "--section", "3", "--graph", "-o", dir.file("s.pdf")}).code, 0);
    pages = PdfPages(dir.file("s.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    text = testing::Squeezed(pages[0]);
    EXPECT_NE(text.find("60 dB"), std::string::npos) << text;  // Gain 20: the range starts at 60 dB
    EXPECT_NE(text.find("Hz"), std::string::npos) << text;

    // Single data has no graph page.
    const Outcome single = Tool({"print", session, "--section", "1", "--graph", "-o", dir.file("g.pdf")});
    EXPECT_EQ(single.code, 1);
    EXPECT_NE(single.err.find("has no graph"), std::string::npos) << single.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("g.pdf")));
}

TEST(PrintCommand, ErrorsLeaveNoFile)
{
    TempDir dir;
    const std::string session = kSessions + "five_sections_mixed.sal";
    // A missing output name and an unknown paper size are argument errors (2); a section the
    // session does not have is found only after reading it (1).
    EXPECT_EQ(Tool({"print", session, "--section", "2"}).code, 2);
    EXPECT_EQ(Tool({"print", session, "--section", "2", "--paper", "b5", "-o", dir.file("p.pdf")}).code, 2);
    EXPECT_EQ(Tool({"print", session, "--section", "9", "-o", dir.file("p.pdf")}).code, 1);
    const Outcome missing = Tool({"print", session, "--section", "2", "-o", dir.file("no/p.pdf")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("a folder on the way does not exist"), std::string::npos);
    // One check covers the failed runs above, including that the folder "no" was not created. The
    // session lies in the fixtures folder and the error texts in Tool's own, so nothing else
    // belongs here.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    // Help is read through CommandOutput because Tool throws standard output away.
    EXPECT_NE(CommandOutput("'" + std::string(SONARA4_CLI) + "' print --help").find("-o OUT.pdf"), std::string::npos);
    EXPECT_NE(CommandOutput("'" + std::string(SONARA4_CLI) + "' export --help").find("--interval K"), std::string::npos);
}

}  // namespace
}  // namespace sonara4
