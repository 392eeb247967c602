// sonara4-cli session-report run as a program: the PDF read back with pdftotext (every
// report, "Page n of m", the file name and the date on every page, header values, the
// numbers of a history as stats gives them, the excluded periods of the marks file), the
// full tables with --tables, and its errors and exit codes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/json_document.h"
#include "print/qt/pdf_read_back.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::Cli;
using testing::CliRun;
using testing::JsonParser;
using testing::PdfPages;
using testing::ReadBytes;
using testing::Squeezed;
using testing::TempDir;

const std::string kMixed = std::string(SONARA4_FIXTURES_DIR) + "/samples/five_sections_mixed.sal";

// Rounds a number from the JSON of stats to the one decimal printed in the report, so that the two
// can be compared as text: 78.44 becomes 78.4.
std::string OneDecimal(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Gives each test its own copy of the mixed session in a fresh folder, and runs the report on that
// copy. A marks file written beside it is therefore seen by that test alone.
class SessionReportCommand : public ::testing::Test {
protected:
    // The report of a copy of the mixed session (so that a marks file can go beside it).
    std::vector<std::string> Pages(const std::vector<std::string>& extra = {})
    {
        // The output name is the same for each call, so --force is needed when a test asks for the
        // pages twice: an existing file is otherwise refused with exit code 1.
        std::vector<std::string> args{"session-report", m_session, "-o", m_dir.file("report.pdf"), "--force"};
        args.insert(args.end(), extra.begin(), extra.end());
        const CliRun run = Cli(args);
        // This can't be an ASSERT, which returns without a value and so does not compile in a
        // function that returns the pages.
        EXPECT_EQ(run.code, 0) << run.err;
        return PdfPages(m_dir.file("report.pdf"));
    }

    // Must be declared before m_session, whose initializer writes into this folder; members are
    // set up in the order of their declaration.
    TempDir m_dir;
    std::string m_session = m_dir.Write("mixed.sal", ReadBytes(kMixed));
};

TEST_F(SessionReportCommand, EveryReportInListOrderWithItsPageAndAFooterOnEveryPage)
{
    const std::vector<std::string> pages = Pages();
    // Stops the test here if the report is too short, before pages[0] is used below.
    ASSERT_GE(pages.size(), 6u);
    const std::string first = Squeezed(pages[0]);
    for (const char* text : {"Session Report", "Instrument SL4420", "Firmware 2.04", "Download date", "Reports 5"})
        EXPECT_NE(first.find(text), std::string::npos) << text << "\n" << first;

    // The list of reports names the page each one begins on, and the report is there.
    const std::regex listed(R"((\d+) (Single Data \(Prog 0\)|Leq Hist&Stat \(Prog 1\)|Freq\. Spectrum \(Prog 2\)|Reverb Time \(Prog 4\)) 12 MAY 24 [0-9:]+ (\d+))");
    std::vector<int> sections;
    // Group 1 of a match is the section number, group 2 the title and group 3 the page. The
    // pattern knows four titles for five sections, so one title has to match twice.
    for (std::sregex_iterator m(first.begin(), first.end(), listed), end; m != end; ++m) {
        const int section = std::stoi((*m)[1]);
        const std::size_t page = std::stoul((*m)[3]);
        sections.push_back(section);
        // The printed page counts from 1 and the vector from 0: page 3 is pages[2]. A page number
        // past the end must stop the test before it is used as an index.
        ASSERT_LE(page, pages.size());
        const std::string heading = "Report " + std::to_string(section) + ": " + (*m)[2].str();
        EXPECT_NE(Squeezed(pages[page - 1]).find(heading), std::string::npos) << heading << " on page " << page;
    }
    // Also catches a list that the pattern does not match at all, for which the loop above would
    // run no check and pass.
    EXPECT_EQ(sections, (std::vector<int>{1, 2, 3, 4, 5}));

    const std::regex date(R"(\d{4}/\d{2}/\d{2} +\d{2}:\d{2}:\d{2})");
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::string page = Squeezed(pages[p]);
        const std::string footer = "Page " + std::to_string(p + 1) + " of " + std::to_string(pages.size());
        EXPECT_NE(page.find(footer), std::string::npos) << "page " << p + 1;
        EXPECT_NE(page.find("mixed.sal"), std::string::npos) << "page " << p + 1;
        // The search starts at the footer, since a date of the measurement higher up on the page
        // would otherwise satisfy it.
        EXPECT_TRUE(std::regex_search(page.substr(page.find(footer)), date)) << "page " << p + 1;
    }
}

TEST_F(SessionReportCommand, HeaderValuesGraphsAndTheNumbersOfAHistoryAsStatsGivesThem)
{
    const std::vector<std::string> pages = Pages();
    std::string all;
    for (const std::string& page : pages) all += Squeezed(page);
    // Header values of the single data report, the history and the spectrum.
    for (const char* text : {"Integration Time 1s", "SPL A FAST 78.4 dB", "Time step 1s", "Noise Event Thr 85 dB",
                             "Report 2 - Leq History", "Report 2 - Leq Statistics", "Report 3 - Frequency Spectrum",
                             "Report 4 - Reverberation Time", "Start Date: 2024/05/12 10:30:00"})
        EXPECT_NE(all.find(text), std::string::npos) << text;

    const CliRun stats = Cli({"stats", m_session, "--section", "2", "--json"});
    // An ASSERT, because after a failed run there may be no JSON to parse, and the exception would
    // hide the message of the tool.
    ASSERT_EQ(stats.code, 0) << stats.err;
    const auto json = JsonParser::Parse(stats.out);
    EXPECT_NE(all.find("Leq " + OneDecimal(json["leq_db"].number) + " dB"), std::string::npos);
    EXPECT_NE(all.find("SEL " + OneDecimal(json["sel_db"].number) + " dB"), std::string::npos);
    EXPECT_NE(all.find("Lmax " + OneDecimal(json["lmax"]["db"].number) + " dB at " + json["lmax"]["time"].text),
              std::string::npos);
    EXPECT_NE(all.find("L90 " + OneDecimal(json["l90_db"].number) + " dB"), std::string::npos);
    // The parser keeps each number as a double, and to_string would print it with six decimals;
    // the cast gives the plain count as the report shows it.
    EXPECT_NE(all.find("Levels counted " + std::to_string(static_cast<int>(json["levels"].number))), std::string::npos);
    EXPECT_NE(all.find("levels under range: Leq is an upper bound"), std::string::npos);
    // The clock hour 10:00-11:00 holds the whole report: one row with its Leq.
    EXPECT_NE(all.find("2024/05/12 10:30:00 10:45:05 " + std::to_string(static_cast<int>(json["levels"].number)) + " 0 " +
                       OneDecimal(json["leq_db"].number)),
              std::string::npos)
        << all;
    // No marks file was written in this test, so the report has to say that there are no
    // exclusions.
    EXPECT_NE(all.find("None marked."), std::string::npos);
    // Without --tables no table page: no level row of the history appears.
    EXPECT_EQ(all.find("Start Date-Time"), std::string::npos);
}

TEST_F(SessionReportCommand, TheMarkedPeriodsAreListedAndLeftOutBesideTheWholeReport)
{
    m_dir.Write("mixed.sal.marks", R"({"format": "sonara4 marks", "version": 1, "reports": [{"section": 2,
        "first_block_start": "2024/05/12 10:30:00", "levels": 13,
        "exclusions": [{"name": "lorry", "from_s": 0, "to_s": 3}]}]})");
    std::string all;
    for (const std::string& page : Pages()) all += Squeezed(page);
    // The seconds of the marks count from first_block_start: 0 and 3 become 10:30:00 and 10:30:03.
    EXPECT_NE(all.find("lorry 2024/05/12 10:30:00 2024/05/12 10:30:03"), std::string::npos) << all;
    EXPECT_NE(all.find("Marked periods excluded"), std::string::npos);
    // The first number is for the whole report, the second for the report less the marked period.
    // With a step of 1 s the levels at 0, 1 and 2 s are left out, and the one at 3 s is kept.
    EXPECT_NE(all.find("Levels excluded 0 3"), std::string::npos);

    // The Leq row holds both numbers, as stats gives them with and without the marks.
    const CliRun marked = Cli({"stats", m_session, "--section", "2", "--json"});
    // The same session and marks file, but with the marks ignored: this gives the number for the
    // whole report.
    const CliRun unmarked = Cli({"stats", m_session, "--section", "2", "--json", "--no-marks"});
    ASSERT_EQ(marked.code + unmarked.code, 0) << marked.err << unmarked.err;
    const std::string withMarks = OneDecimal(JsonParser::Parse(marked.out)["leq_db"].number);
    const std::string allLevels = OneDecimal(JsonParser::Parse(unmarked.out)["leq_db"].number);
    // If both numbers were equal, the row below could not show that the marks had any effect, nor
    // which column is which.
    ASSERT_NE(withMarks, allLevels);
    // The line end closes the row, so the number with the marks has to be its last entry.
    EXPECT_NE(all.find("Leq " + allLevels + " dB " + withMarks + " dB\n"), std::string::npos) << all;
}

TEST_F(SessionReportCommand, TablesAddTheFullTablesOfEveryReport)
{
    // Only the count is kept from this run, as the next one writes over the same PDF.
    const std::size_t without = Pages().size();
    const std::vector<std::string> pages = Pages({"--tables"});
    EXPECT_GT(pages.size(), without);
    std::string all;
    for (const std::string& page : pages) all += Squeezed(page);
    for (const char* text : {"Start Date-Time :2024/05/12 10:45:00", "54.5 dB", "Report Summary", "SL4420 - Report2"})
        EXPECT_NE(all.find(text), std::string::npos) << text;
    // The total in the footer has to count the added table pages too, which the last page shows.
    const std::string last = Squeezed(pages.back());
    EXPECT_NE(last.find("Page " + std::to_string(pages.size()) + " of " + std::to_string(pages.size())),
              std::string::npos);
}

// Code 2 stands for a wrong command line, code 1 for a command that was understood but could not
// be carried out. Each case checks a part of the message as well, so that a failure for another
// reason doesn't pass.
TEST(SessionReportErrors, ExitCodesAndMessagesAsTheOtherCommands)
{
    TempDir dir;
    const std::string out = dir.file("out.pdf");
    // An existing file that the tool must refuse to replace, because its case gives no --force.
    const std::string kept = dir.Write("kept.pdf", "not replaced");
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {{"session-report"}, 2, "expected one FILE"},
        {{"session-report", kMixed}, 2, "-o OUT.pdf is required"},
        {{"session-report", kMixed, "-o", out, "--revision", "mid"}, 2, "--revision must be new or old"},
        {{"session-report", kMixed, "-o", out, "--section", "2"}, 2, "--section"},
        {{"session-report", dir.file("missing.sal"), "-o", out}, 1, "unable to open Dump File"},
        {{"session-report", kMixed, "-o", kept}, 1, "kept.pdf"},
        {{"session-report", kMixed, "-o", kMixed, "--force"}, 1, "five_sections_mixed.sal"},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli(c.args);
        EXPECT_EQ(run.code, c.code) << c.args.back();
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // Checked after all the cases: no failed run may have replaced the existing file, left a PDF
    // behind or written over its own input, which the last case names as the output even with
    // --force.
    EXPECT_EQ(ReadBytes(kept), "not replaced");
    EXPECT_FALSE(std::filesystem::exists(out));
    // rfind with position 0 can match only at the very start, so this tests the first characters
    // of the session.
    EXPECT_EQ(ReadBytes(kMixed).rfind("***** Arvicon Instrument", 0), 0u);
}

}  // namespace
}  // namespace sonara4
