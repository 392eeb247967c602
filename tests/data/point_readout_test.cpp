#include "data/point_readout.h"

#include <gtest/gtest.h>

#include <string>

#include "data/parser_test_session.h"

namespace sonara4 {
namespace {

using namespace sonara4::testing;

std::string Readout(const std::string& text, int program, Revision revision, const Report& report,
                    int& lastStartRow)
{
    std::string t = text;
    FormatPointReadout(t, program, revision, report, lastStartRow);
    return t;
}

// Leq history with gain 10 (range 70..130 dB), time step "10 s"; rows 0, 13 and 21 are
// block starts.
Report History()
{
    return LoadSection(FixturePath("samples/leq_history_two_blocks.sal"), 1, kNew4410, kHistoryTable);
}

TEST(PointReadout, ToleranceTable)
{
    const struct {
        double level;
        double tolerance;
    } cases[] = {{8.0, 5.0}, {78.0, 7.8}, {10.0, 5.0}, {0.0, 5.0}, {-30.0, 3.0}, {-5.0, 5.0}, {10.5, 1.05}};
    for (const auto& c : cases) EXPECT_NEAR(ReadoutTolerance(c.level), c.tolerance, 1e-12) << c.level;
}

TEST(PointReadout, HistoryLevelTimeAndRangeEnding)
{
    const Report r = History();
    int last = 0;
    // Row 1 is 58.7 dB, below the lower limit of 70 dB.
    EXPECT_EQ(Readout("x=0.000000, y=58.700000", 1, Revision::New, r, last), "Value: 58.7dB at 0.000000 s Underflow");
    EXPECT_EQ(Readout("x=3.000000, y=52.000000", 1, Revision::New, r, last), "Value: 49.7dB at 30.000000 s Underflow");
    // Row 20 is 78.0 dB: inside the range, so no ending.
    EXPECT_EQ(Readout("x=19.000000, y=80.000000", 1, Revision::New, r, last), "Value: 78.0dB at 190.000000 s");
    // Outside the tolerance (7.8 dB around 78.0) the text becomes empty.
    EXPECT_EQ(Readout("x=19.000000, y=85.900000", 1, Revision::New, r, last), "");
    // Old revision: range 60..120 dB, so 58.7 dB is still an underflow and 78.0 dB not.
    EXPECT_EQ(Readout("x=19.000000, y=78.000000", 1, Revision::Old, r, last), "Value: 78.0dB at 190.000000 s");
    EXPECT_EQ(last, 0);
}

TEST(PointReadout, BlockStartRowSetsTheTimeOrigin)
{
    const Report r = History();
    int last = 0;
    EXPECT_EQ(Readout("x=12.000000, y=0.000000", 1, Revision::New, r, last), "Start Date-Time :1998/10/05  09:30:00");
    EXPECT_EQ(last, 12);
    EXPECT_EQ(Readout("x=13.000000, y=67.400000", 1, Revision::New, r, last), "Value: 67.4dB at 0.000000 s Underflow");
    EXPECT_EQ(Readout("x=15.000000, y=65.100000", 1, Revision::New, r, last), "Value: 65.1dB at 20.000000 s Underflow");
    // At or before the remembered start row the index itself is the time index.
    EXPECT_EQ(Readout("x=2.000000, y=55.900000", 1, Revision::New, r, last), "Value: 55.9dB at 20.000000 s Underflow");
}

TEST(PointReadout, ReverbDecayUsesStepsOfOnePointTwoFiveMilliseconds)
{
    std::string dump = "Section: 1\nProgram: 4  REVERBERATION TIME CALCULATION\n12 MAY 24 @ 11:05:00\n"
                       "GAIN 20\nMEMORY UNIT 3\nDecay step = 1.25 ms\nTrigger = 85.0 dB\n";
    for (int i = 0; i < 399; ++i) dump += "   95.0\n";
    dump += "  125.0\nT10 = 0.45 s\n***\n";
    const Report r = LoadDump(dump, kNew4420);
    ASSERT_EQ(r.tableRowCount, 400);

    int last = 7;
    EXPECT_EQ(Readout("x=399.000000, y=124.000000", 4, Revision::New, r, last), "CH1: 125.0dB at 499 ms Overflow");
    EXPECT_EQ(Readout("x=1.000000, y=95.000000", 4, Revision::New, r, last), "CH1: 95.0dB at 1 ms");
    EXPECT_EQ(Readout("x=1.000000, y=80.000000", 4, Revision::New, r, last), "");
    EXPECT_EQ(last, 7);
    // The old revision reads decays as program 3 and leaves program 4 alone.
    EXPECT_EQ(Readout("x=2.000000, y=95.000000", 3, Revision::Old, r, last), "CH1: 95.0dB at 2 ms");
    EXPECT_EQ(Readout("x=2.000000, y=95.000000", 4, Revision::Old, r, last), "x=2.000000, y=95.000000");
    EXPECT_EQ(Readout("x=2.000000, y=95.000000", 3, Revision::New, r, last), "x=2.000000, y=95.000000");
}

TEST(PointReadout, TextsThatPassThroughOrEmpty)
{
    const Report r = History();
    int last = 0;
    for (int program : {0, 2}) EXPECT_EQ(Readout("x=1.000000, y=58.7", program, Revision::New, r, last), "x=1.000000, y=58.7");
    // Without "=" and "," after the first character the text is kept.
    for (const char* t : {"x1.000000 y58.7", "=1.000000, y=58.7", "x=1.000000; y=58.7", ""})
        EXPECT_EQ(Readout(t, 1, Revision::New, r, last), t);
    // A point the table has no row for gives an empty text.
    EXPECT_EQ(Readout("x=36.000000, y=2.000000", 1, Revision::New, r, last), "");
    EXPECT_EQ(Readout("x=-3.000000, y=2.000000", 4, Revision::New, r, last), "");
    EXPECT_EQ(last, 0);
}

}  // namespace
}  // namespace sonara4
