/*
 * Loads SL4410 and SL4420 dumps, from fixture files or from text built in the test, and compares
 * the finished Report: table rows as text, header cells, messages and the numeric history. The
 * table mode passed to the load picks which table is filled, the history, the statistics or
 * neither, while the parameter row is read in all three. Tests that check which fields a load
 * leaves alone start from a report that already holds a caller's start date and time step. The
 * last test loads the same data with and without row texts and expects equal numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/parser_test_session.h"

namespace sonara4 {
namespace {

using namespace sonara4::testing;
using Rows = std::vector<std::string>;

// The shared opening of the hand-written dumps, up to the blank line before the table. A test
// appends its own history or statistics lines, or loads it as it stands when only the header
// matters.
const char* const kHead = "Section: 1\nProgram: 1  Leq HISTORY AND STATISTICS\n12 MAY 24 @ 10:30:00\n"
                          "GAIN 20\nMEMORY UNIT 3\nTime Step = 1 s   Noise Event Thr = 85 dB\n\n";

// Presets two fields with texts that no dump contains, so a test can tell a field the parser wrote
// from one it left as it was passed in.
Report WithCallerState()
{
    Report r;
    r.startDate = "caller start";
    r.timeStep = "caller step";
    return r;
}

TEST(LeqHistStatParser, HistorySampleGivesBlockStartsAndLevels)
{
    const Report r = LoadSection(FixturePath("samples/leq_history_two_blocks.sal"), 1, kNew4410, kHistoryTable);
    EXPECT_EQ(r.program, 1);
    ASSERT_EQ(r.rows.size(), 37u);  // three blocks of 12, 7 and 15 levels
    EXPECT_EQ(r.tableRowCount, 37);
    // A block takes one row for its start and one per level, so the starts fall at 0, 0 + 1 + 12 =
    // 13 and 13 + 1 + 7 = 21, and the last level at 21 + 15 = 36.
    EXPECT_EQ(r.rows[0], "Start Date-Time :1998/10/05  07:00:00");
    EXPECT_EQ(r.rows[1], "58.7 dB");
    EXPECT_EQ(r.rows[12], "59.1 dB");
    EXPECT_EQ(r.rows[13], "Start Date-Time :1998/10/05  09:30:00");
    EXPECT_EQ(r.rows[21], "Start Date-Time :1998/10/06  00:00:00");
    EXPECT_EQ(r.rows[36], "50.0 dB");
    EXPECT_EQ(r.startDate, "1998/10/05  07:00:00");
    EXPECT_EQ(r.timeStep, "10 s");

    EXPECT_EQ(ColumnTitles(r.headerColumns), (Rows{"Date", "Gain", "Mem Unit", "Time step", "Noise Event Thr"}));
    ASSERT_EQ(r.tableColumns.size(), 1u);
    EXPECT_EQ(r.tableColumns[0].title, "Value");
    EXPECT_EQ(r.tableColumns[0].width, 300);
    ASSERT_EQ(r.headerRows.size(), 3u);
    EXPECT_EQ(r.headerRows[0].cells, (Rows{"LEQ HISTORY"}));
    EXPECT_EQ(r.headerRows[0].image, kReportImage);
    EXPECT_EQ(r.headerRows[1].image, kNoImage);
    // The cells stand in the order of the five header columns checked above, so a column added to
    // one list must be added to the other.
    EXPECT_EQ(r.headerRows[2].cells, (Rows{"1998/10/05  07:00:00", "10", "7", "10 s", "90 dB"}));
    EXPECT_TRUE(r.messages.empty());
}

TEST(LeqHistStatParser, StatisticsSampleGivesClassesAndPercentiles)
{
    const Report r = LoadSection(FixturePath("samples/leq_history_two_blocks.sal"), 1, kNew4410,
                                 kStatisticsTable, WithCallerState());
    ASSERT_EQ(r.rows.size(), 10u);
    // A statistics row is a single string with "#" between its two cells, in the order of the
    // table columns.
    EXPECT_EQ(r.rows.front(), "30.0 dB#0.0 %");
    EXPECT_EQ(r.rows[4], "50.0 dB#21.3 %");
    EXPECT_EQ(r.rows.back(), "75.0 dB#1.2 %");
    EXPECT_EQ(r.tableRowCount, 10);
    EXPECT_EQ(ColumnTitles(r.tableColumns), (Rows{"Leq", "%"}));
    // The five columns of the history header come first, then L90, L50 and L10, which puts L10 at
    // index 7.
    EXPECT_EQ(r.headerColumns.size(), 8u);
    EXPECT_EQ(r.headerColumns[7].title, "L10");
    EXPECT_EQ(r.headerRows[0].cells, (Rows{"LEQ STATISTIC"}));
    EXPECT_EQ(ParameterCells(r), (Rows{"1998/10/05  07:00:00", "10", "7", "10 s", "90 dB", "48.2 dB",
                                       "55.6 dB", "63.9 dB"}));
    EXPECT_EQ(r.startDate, "caller start");  // only the history writes the start date
    EXPECT_EQ(r.timeStep, "10 s");
}

TEST(LeqHistStatParser, OtherModeFillsOnlyTheHeaderWithoutTitleRow)
{
    const Report r = LoadSection(FixturePath("samples/leq_history_two_blocks.sal"), 1, kNew4410, kHeaderOnly);
    // Without the title row the parameter row moves from index 2 to index 1. ParameterCells finds
    // it by its icon, so it works for both layouts.
    ASSERT_EQ(r.headerRows.size(), 2u);
    EXPECT_EQ(r.headerRows[0].image, kNoImage);
    EXPECT_EQ(r.headerRows[1].image, kValueRowImage);
    EXPECT_EQ(r.headerRows[1].cells[3], "10 s");
    EXPECT_EQ(r.headerColumns.size(), 5u);
    EXPECT_TRUE(r.tableColumns.empty());
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(r.tableRowCount, 0);
}

TEST(LeqHistStatParser, RecordWithoutHistoryShowsTheStatisticOnlyMessage)
{
    const Report r = LoadSection(FixturePath("parsers/new_revision_sl4410.sal"), 2, kNew4410, kHistoryTable,
                                 WithCallerState());
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "Available only statistic data.");
    EXPECT_EQ(r.messages[0].icon, MessageIcon::Information);
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(r.tableRowCount, 0);
    // With no history rows the start date stays the caller's, although the date cell of the header
    // is still filled.
    EXPECT_EQ(r.startDate, "caller start");
    EXPECT_EQ(ParameterCells(r), (Rows{"2025/02/14  16:00:00", "0", "8", "1 m", "80 dB"}));

    // The same section read for its statistics has rows and no message, so the message belongs to
    // asking for a history that is not there, not to the record itself.
    const Report stats = LoadSection(FixturePath("parsers/new_revision_sl4410.sal"), 2, kNew4410, kStatisticsTable);
    EXPECT_EQ(stats.rows, (Rows{"60.0 dB#25.0 %", "65.0 dB#75.0 %"}));
    EXPECT_TRUE(stats.messages.empty());
}

TEST(LeqHistStatParser, HistoryLineRules)
{
    // Empty lines are skipped, a long line is a block start whatever it holds, a line
    // without a digit ends the history.
    const Report r = LoadDump(std::string(kHead) +
                                  "12 MAY 24 @ 10:30:00\n 64.7\n\n   67.2  \nLONG LINE 1234\n  70\n"
                                  "  --\n  80.0\n   Leq   p(%) |\n",
                              kNew4420);
    // The long line holds no readable date, so its row is the bare prefix. 80.0 is absent because
    // the "--" line before it has already ended the history.
    EXPECT_EQ(r.rows, (Rows{"Start Date-Time :2024/05/12  10:30:00", "64.7 dB", "67.2 dB",
                            "Start Date-Time :", "70 dB"}));
}

TEST(LeqHistStatParser, TimeStepLineWithoutNoiseMarkerLeavesStepUnchanged)
{
    const Report r = LoadDump("Section: 1\nProgram: 1  Leq HISTORY AND STATISTICS\n12 MAY 24 @ 10:30:00\n"
                              "GAIN 20\nMEMORY UNIT 3\nTime Step = 1 s   NET = 85 dB\n\n12 MAY 24 @ 10:30:00\n 50.1\n",
                              kNew4410, kHistoryTable, WithCallerState());
    EXPECT_EQ(r.timeStep, "caller step");
    // The step cell is empty although the line says "Time Step = 1 s": without the "Noise Event
    // Thr" marker neither value is taken from it. The history that follows is still read.
    EXPECT_EQ(ParameterCells(r)[3], "");
    EXPECT_EQ(ParameterCells(r)[4], "");
    EXPECT_EQ(r.rows, (Rows{"Start Date-Time :2024/05/12  10:30:00", "50.1 dB"}));
}

TEST(LeqHistStatParser, StatisticsRowRulesAndL10WithoutEqualsEnds)
{
    // 45.0 stands before the units line and 90.0 after the L10 line, so neither may turn up as a
    // row. The "***" after the bar of the 50.0 line must not reach its percentage.
    const Report r = LoadDump(std::string(kHead) +
                                  "   Leq   p(%) |\n  45.0   1.0 |\n   dB     %   |\n  50.0   21.3 |***\n"
                                  "  80.0    0.5\nL90 48.2 dB\nL50 = 55.6 dB\nL10 63.9 dB\n  90.0   9.9 |\n",
                              kNew4420, kStatisticsTable);
    // The first "dB" line after the head is the units line, never a row; a row without
    // "|" has an empty percentage; L90 without "=" is left empty; L10 ends the table.
    EXPECT_EQ(r.rows, (Rows{"50.0 dB#21.3 %", "80.0 dB# %"}));
    // The L10 line has no "=" either, so its cell stays empty even though the line ends the table.
    EXPECT_EQ(ParameterCells(r), (Rows{"2024/05/12  10:30:00", "20", "3", "1 s", "85 dB", "", "55.6 dB", ""}));
}

TEST(LeqHistStatParser, OldSl4410LayoutFromFixture)
{
    const std::string path = FixturePath("parsers/old_revision_sl4410.sal");
    const Report r = LoadSection(path, 2, kOld4410, kHistoryTable);
    // Block starts are lines with "@"; levels follow the first "s " or the first digit,
    // without " dB" added; a line with neither ends the history.
    EXPECT_EQ(r.rows, (Rows{"Start Date-Time :1997/01/03  08:00:00", "62.0 dB", "63.5 dB",
                            "Start Date-Time :1997/01/03  09:00:00", "55.0 dB", "70.1"}));
    EXPECT_EQ(ParameterCells(r), (Rows{"1997/01/03  08:00:00", "30", "4", "1 s", "85 dB"}));

    // Statistics of the old layout come out in the same row form and with the same cell order, L10
    // again at index 7.
    const Report stats = LoadSection(path, 2, kOld4410, kStatisticsTable);
    EXPECT_EQ(stats.rows, (Rows{"50.0 dB#60.0 %", "55.0 dB#40.0 %"}));
    EXPECT_EQ(ParameterCells(stats)[7], "56.1 dB");
}

TEST(LeqHistStatParser, OldSl4420UsesTheNoiseMarkerAndPlainGainLine)
{
    const Report r = LoadDump(kHead, kOld4420, kHeaderOnly);
    // This layout keeps the whole gain line as the cell, where the new one gives "20".
    // ReadHeaderValues takes a text that does not begin with a number as gain 0.
    EXPECT_EQ(ParameterCells(r), (Rows{"2024/05/12  10:30:00", "GAIN 20", "3", "1 s", "85 dB"}));
}

// Every row of two histories read as numbers: kind, level and time.
void ExpectSameNumbers(const HistoryLevels& a, const HistoryLevels& b)
{
    // The loop below indexes both histories by the size of the first, so unequal sizes must stop
    // here. A failed ASSERT returns from this helper only, and the calling test goes on.
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(a.LevelCount(), b.LevelCount());
    EXPECT_EQ(a.StepSeconds(), b.StepSeconds());
    EXPECT_EQ(a.Blocks().size(), b.Blocks().size());
    // A row that is not a level reads as NaN, and NaN never equals itself, so plain equality would
    // fail on rows that do match.
    const auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    for (std::size_t row = 0; row < a.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(a.KindAt(row), b.KindAt(row));
        EXPECT_TRUE(same(a.LevelAt(row), b.LevelAt(row)));
        EXPECT_TRUE(same(a.TimeAt(row).seconds, b.TimeAt(row).seconds));
        EXPECT_TRUE(same(a.TimeAt(row).clock, b.TimeAt(row).clock));
    }
}

TEST(LeqHistStatParser, NumbersOnlyLoadKeepsTheHistoryWithoutTheTable)
{
    // New layout: a block without a readable date, a line that is no level and the table's
    // end; old layout from its fixture.
    const std::string dump = std::string(kHead) +
                             "12 MAY 24 @ 10:30:00\n 64.7\n\n 67.2\n\nLONG LINE 1234\n 70\n 7x\n"
                             "\n12 MAY 24 @ 11:00:00\n 80.0\n   Leq   p(%) |\n";
    // The load is held as a function of the context because each case is loaded twice, with only
    // historyRowTexts changed between the two.
    const struct {
        const char* name;
        std::function<Report(const ParseContext&)> load;
        ParseContext ctx;
    } cases[] = {
        {"new", [&](const ParseContext& ctx) { return LoadDump(dump, ctx); }, kNew4420},
        {"old",
         [](const ParseContext& ctx) { return LoadSection(FixturePath("parsers/old_revision_sl4410.sal"), 2, ctx); },
         kOld4410},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParseContext numbersOnly = c.ctx;
        numbersOnly.historyRowTexts = false;
        const Report full = c.load(c.ctx);
        const Report numbers = c.load(numbersOnly);
        // Keeps the comparison from passing on two empty histories. The new-layout dump has four
        // levels: 64.7, 67.2, 70 and 80.0; "7x" is not one.
        ASSERT_GT(full.history.LevelCount(), 2u);
        // A full load keeps one history entry per table row, block starts included, so a row index
        // is valid in both.
        EXPECT_EQ(full.rows.size(), full.history.size());
        EXPECT_TRUE(numbers.rows.empty());
        ExpectSameNumbers(full.history, numbers.history);
        EXPECT_EQ(ParameterCells(numbers), ParameterCells(full));
        EXPECT_EQ(numbers.startDate, full.startDate);
        EXPECT_EQ(numbers.timeStep, full.timeStep);
        // The range decides which levels count as under or over range, so it has to be the same
        // when no texts are kept.
        EXPECT_EQ(numbers.header.range.lower, full.header.range.lower);
        EXPECT_EQ(numbers.kind, full.kind);
    }
}

}  // namespace
}  // namespace sonara4
