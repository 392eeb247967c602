/*
 * Checks how a reverberation record becomes a Report: the decay levels turn into table rows, while
 * the date, gain, memory unit, trigger level and three times fill one row of header cells. Records
 * come from fixture files through LoadSection or from text in the test through LoadDump, both with
 * a ParseContext that selects revision and model. The times are placed by their order, not by
 * their labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/parser_test_session.h"

namespace sonara4 {
namespace {

using namespace sonara4::testing;
using Rows = std::vector<std::string>;

TEST(ReverbParser, SampleGivesDecayRowsTimesAndStartDate)
{
    // The report passed in already holds a time step, and the record's own decay step must replace
    // it.
    Report before;
    before.timeStep = "caller step";
    const Report r = LoadSection(FixturePath("samples/five_sections_mixed.sal"), 4, kNew4420, kHistoryTable, before);
    EXPECT_EQ(r.program, 4);
    ASSERT_EQ(r.rows.size(), 40u);
    EXPECT_EQ(r.rows.front(), "95.2 dB");
    EXPECT_EQ(r.rows[2], "94.9 dB");
    EXPECT_EQ(r.rows.back(), "90.3 dB");
    EXPECT_EQ(r.tableRowCount, 40);
    EXPECT_EQ(r.startDate, "2024/05/12  11:05:00");
    EXPECT_EQ(r.timeStep, "1.25 ms");
    EXPECT_EQ(ColumnTitles(r.headerColumns),
              (Rows{"Date", "Gain", "Mem Unit", "Trigger Level", "T10", "T20", "T30"}));
    ASSERT_EQ(r.tableColumns.size(), 2u);
    EXPECT_EQ(ColumnTitles(r.tableColumns), (Rows{"Value", ""}));
    EXPECT_EQ(r.tableColumns[0].width, 80);
    EXPECT_EQ(r.headerRows[0].cells, (Rows{"REVERBERATION TIME"}));
    EXPECT_EQ(ParameterCells(r),
              (Rows{"2024/05/12  11:05:00", "20", "3", " 85.0 dB", " 0.45 s", " 0.52 s", " 0.55 s"}));
}

TEST(ReverbParser, OldRevisionProgramThreeFromFixture)
{
    // The old revision numbers this record 3 where the new one uses 4; the resulting cells have
    // the same order.
    const Report r = LoadSection(FixturePath("parsers/old_revision_sl4410.sal"), 3, kOld4410);
    EXPECT_EQ(r.program, 3);
    EXPECT_EQ(r.rows, (Rows{"101.5 dB", "99.0 dB"}));
    EXPECT_EQ(ParameterCells(r),
              (Rows{"1997/01/03  09:30:00", "0", "5", " 90.0 dB", " 0.40 s", " 0.48 s", " 0.51 s"}));
}

TEST(ReverbParser, UpperCaseTLineEndsTheDecayAndTimesFillByOrder)
{
    const Report r = LoadDump("Section: 1\nProgram: 4  REVERBERATION TIME CALCULATION\n12 MAY 24 @ 11:05:00\n"
                              "GAIN 20\nMEMORY UNIT 3\nTrigger = 85.0 dB\nTrigger 85.0 dB\n"
                              "   95.2\n\n  --\n   94.TT1\n\nRT = 0.52 s\n0.55\nT40 = 9 s\n*** end\nT50 = 1 s\n",
                              kNew4420);
    // The ignored line is read whatever it holds, so the second trigger line (without
    // "=") is the one used: the trigger level stays empty. Lines without a digit are
    // skipped; the line with "T" is the first time; a fourth time is lost; "***" ends.
    EXPECT_EQ(r.rows, (Rows{"95.2 dB"}));
    // A time is the text after "=" with its leading blank, so "RT = 0.52 s" gives " 0.52 s"; a
    // line without "=", such as "0.55", is taken whole.
    EXPECT_EQ(ParameterCells(r), (Rows{"2024/05/12  11:05:00", "20", "3", "", "94.TT1", " 0.52 s", "0.55"}));
}

TEST(ReverbParser, FileEndingInTheDecayLeavesTheTimesEmpty)
{
    const Report r = LoadDump("Section: 1\nProgram: 4  REVERBERATION TIME CALCULATION\n12 MAY 24 @ 11:05:00\n"
                              "GAIN 20\nMEMORY UNIT 3\nDecay step = 1.25 ms\nTrigger = 85.0 dB\n   95.2\n   94.8",
                              kNew4420);
    // The last level has no line end after it and still gives a row.
    EXPECT_EQ(r.rows, (Rows{"95.2 dB", "94.8 dB"}));
    EXPECT_EQ(ParameterCells(r), (Rows{"2024/05/12  11:05:00", "20", "3", " 85.0 dB", "", "", ""}));
}

}  // namespace
}  // namespace sonara4
