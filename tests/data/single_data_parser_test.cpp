/*
 * Checks how a single data record becomes a Report, whose rows hold a field name, "#" and a value
 * for the two table columns. The set of rows depends on both revision and model, so the same kind
 * of record is loaded with different ParseContexts. Lines are taken by their place in the record,
 * and the elapsed time read from the Leq line is carried into the rows that follow from it. The
 * tests with text of their own show what missing lines and markers do to the rows and the header
 * cells.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/parser_test_session.h"

namespace sonara4 {
namespace {

using namespace sonara4::testing;
using Rows = std::vector<std::string>;

TEST(SingleDataParser, NewSl4420SampleGivesFiveRowsAndTheHeader)
{
    const Report r = LoadSection(FixturePath("samples/single_data_sl4420.sal"), 1, kNew4420);
    EXPECT_EQ(r.program, 0);
    // The elapsed time stands once in the dump, on the Leq line, and is repeated in the SEL row.
    EXPECT_EQ(r.rows, (Rows{"SPL A FAST#78.4 dB", "Leq#74.3 dB  ( Elapsed Time: 00:15:00)",
                            "SEL#103.8 dB ( Elapsed Time: 00:15:00)", "MAX A FAST#91.2 dB",
                            "MIN A FAST#52.7 dB"}));
    EXPECT_EQ(r.tableRowCount, 5);

    ASSERT_EQ(r.headerColumns.size(), 4u);
    EXPECT_EQ(ColumnTitles(r.headerColumns), (Rows{"Date", "Gain", "Mem Unit", "Integration Time "}));
    EXPECT_EQ(r.headerColumns[0].width, 160);
    EXPECT_EQ(r.headerColumns[3].width, 150);
    EXPECT_EQ(ColumnTitles(r.tableColumns), (Rows{"Field", "Value"}));
    EXPECT_EQ(r.tableColumns[1].width, 200);

    // The first header row holds the title and the third the parameters, with one cell for each of
    // the four header columns.
    ASSERT_EQ(r.headerRows.size(), 3u);
    EXPECT_EQ(r.headerRows[0].image, kReportImage);
    EXPECT_EQ(r.headerRows[0].cells, (Rows{"SINGLE DATA"}));
    EXPECT_EQ(r.headerRows[1].image, kNoImage);
    EXPECT_EQ(r.headerRows[2].image, kValueRowImage);
    EXPECT_EQ(r.headerRows[2].cells, (Rows{"2024/05/12  10:22:05", "20", "3", "1s"}));
}

TEST(SingleDataParser, NewSl4410PutsTheDoseRowsBetweenSelAndTheFurtherReadings)
{
    const Report r = LoadSection(FixturePath("parsers/new_revision_sl4410.sal"), 1, kNew4410);
    // The two dose rows bring the five rows of the other model to seven, and they carry the
    // elapsed time of the Leq line as SEL does.
    EXPECT_EQ(r.rows, (Rows{"SPL A FAST#78.4 dB", "Leq#74.3 dB  ( Elapsed Time: 00:15:00)",
                            "SEL#103.8 dB ( Elapsed Time: 00:15:00)",
                            "DOSE 8H#0.35% ( Elapsed Time: 00:15:00)",
                            "DOSE#12.80% ( Elapsed Time: 00:15:00)", "MAX A FAST#91.2 dB",
                            "MIN A FAST#52.7 dB"}));
    EXPECT_EQ(r.tableRowCount, 7);
}

TEST(SingleDataParser, PeakLineEndsTheRecordWithOneRow)
{
    const Report r = LoadSection(FixturePath("samples/five_sections_mixed.sal"), 5, kNew4420);
    EXPECT_EQ(r.rows, (Rows{"PEAK A#131.0 dB"}));
    EXPECT_EQ(r.tableRowCount, 1);
    // The record ends before a Leq line is read, so the integration time cell stays empty.
    EXPECT_EQ(ParameterCells(r), (Rows{"2024/05/12  11:10:00", "20", "3", ""}));
}

TEST(SingleDataParser, LeqWithoutAtLeavesValueAndEveryElapsedTimeEmpty)
{
    const Report r = LoadDump("Section: 1\nProgram: 0  SINGLE DATA RECORD\n12 MAY 24 @ 10:22:05\n"
                              "GAIN 20\nMEMORY UNIT 3\n78.4 dB\nLeq 1s 74.3 dB\nSEL 103.8 dB\n"
                              "DOSE 8H   0.35%\nDOSE     12.80%\nDOSE\nMAX A FAST 91.2 dB\n",
                              kNew4410);
    // A reading without a name keeps its "#" with nothing before it. SEL and the dose rows keep
    // their own values and lose just the time, since that comes from the Leq line.
    EXPECT_EQ(r.rows, (Rows{"#78.4 dB", "Leq#  ( Elapsed Time: )", "SEL#103.8 dB ( Elapsed Time: )",
                            "DOSE 8H#0.35% ( Elapsed Time: )", "DOSE#12.80% ( Elapsed Time: )",
                            "MAX A FAST#91.2 dB"}));
    // The line "DOSE" has no digit and gives no further reading row.
    EXPECT_EQ(ParameterCells(r)[3], "1s");
}

TEST(SingleDataParser, MissingLinesRepeatTheLastLineRead)
{
    // The section ends after the SEL line: both further readings read it again.
    const Report r = LoadDump("Section: 1\nProgram: 0  SINGLE DATA RECORD\n12 MAY 24 @ 10:22:05\n"
                              "GAIN 20\n\nMEMORY UNIT 3\nSPL A FAST 78.4 dB\n"
                              "Leq 15m 74.3 dB @ 01:00:00\nSEL 103.8 dB",
                              kNew4420);
    EXPECT_EQ(r.rows, (Rows{"SPL A FAST#78.4 dB", "Leq#74.3 dB  ( Elapsed Time: 01:00:00)",
                            "SEL#103.8 dB ( Elapsed Time: 01:00:00)", "SEL#103.8 dB", "SEL#103.8 dB"}));
    // The integration time "15m" and the elapsed time "01:00:00" come from the same Leq line, one
    // after "Leq" and the other after "@". The blank line before MEMORY UNIT doesn't shift the
    // fields.
    EXPECT_EQ(ParameterCells(r), (Rows{"2024/05/12  10:22:05", "20", "3", "15m"}));
}

TEST(SingleDataParser, OldSl4410LayoutFromFixture)
{
    const Report r = LoadSection(FixturePath("parsers/old_revision_sl4410.sal"), 1, kOld4410);
    // This layout starts with Leq 8h and the two SPL extremes, and ends with two readings after
    // MAX and MIN, which makes eleven rows with the dose rows.
    EXPECT_EQ(r.rows, (Rows{"Leq 8h#79.6 dB", "SPL MAX#98.2 dB", "SPL MIN#45.1 dB",
                            "Leq#74.3 dB  ( Elapsed Time: 00:15:00)",
                            "SEL#103.8 dB ( Elapsed Time: 00:15:00)",
                            "DOSE 8H#0.35% ( Elapsed Time: 00:15:00)",
                            "DOSE#12.80% ( Elapsed Time: 00:15:00)", "MAX A FAST#91.2 dB",
                            "MIN A FAST#52.7 dB", "Lex,8h#82.3 dB", "Lpk#128.4 dB"}));
    EXPECT_EQ(r.tableRowCount, 11);
    EXPECT_EQ(ParameterCells(r), (Rows{"1996/05/12  10:22:05", "20", "3", "1s"}));
}

TEST(SingleDataParser, OldSl4420LayoutHasNoDoseAndNoSplitLines)
{
    // "SPL  MAX" has two blanks in the dump and one in the row, and the "(1s)" after SEL is
    // dropped.
    const Report r = LoadDump("Section: 1\nProgram: 0  SINGLE DATA RECORD\n12 MAY 96 @ 10:22:05\n"
                              "GAIN 20\nMEMORY UNIT 3\nSPL  MAX  98.2 dB\nSPL  MIN  45.1 dB\n"
                              "Leq 1s 74.3 dB\nSEL (1s)  103.8 dB\nMAX A FAST 91.2 dB\nMIN A FAST 52.7 dB\n",
                              kOld4420);
    // Without "@" the elapsed time is the whole text after "Leq"; without MICROPHONE the
    // whole gain line is the gain.
    EXPECT_EQ(r.rows, (Rows{"SPL MAX#98.2 dB", "SPL MIN#45.1 dB", "Leq#  ( Elapsed Time: 1s 74.3 dB)",
                            "SEL#103.8 dB ( Elapsed Time: 1s 74.3 dB)", "MAX A FAST#91.2 dB",
                            "MIN A FAST#52.7 dB"}));
    EXPECT_EQ(ParameterCells(r), (Rows{"1996/05/12  10:22:05", "GAIN 20", "3", "1s"}));
}

TEST(SingleDataParser, MicrophoneLineWithoutGainAfterItGivesAnEmptyGain)
{
    // In this layout the gain is looked for after the microphone, so a gain that stands before it
    // isn't picked up.
    const Report r = LoadDump("Section: 1\nProgram: 0  SINGLE DATA RECORD\n12 MAY 96 @ 10:22:05\n"
                              "GAIN 20 MICROPHONE MK221\nMEMORY UNIT 3\n",
                              kOld4420);
    EXPECT_EQ(ParameterCells(r)[1], "");
}

}  // namespace
}  // namespace sonara4
