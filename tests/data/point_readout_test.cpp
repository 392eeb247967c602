#include "data/point_readout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/parser_test_session.h"

namespace sonara4 {
namespace {

using namespace sonara4::testing;

constexpr const char* kPlain = "x=1, y=2";  // what the graph panel built from the coordinates

std::string Readout(double x, double y, const Report& report, int& lastStartRow)
{
    std::string t = kPlain;
    FormatPointReadout(t, x, y, report, lastStartRow);
    return t;
}

// Leq history with gain 10 (range 70..130 dB, 60..120 dB in the old build), time step
// "10 s"; rows 0, 13 and 21 are block starts.
Report History(const ParseContext& ctx = kNew4410)
{
    return LoadSection(FixturePath("samples/leq_history_two_blocks.sal"), 1, ctx, kHistoryTable);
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
    EXPECT_EQ(Readout(0, 58.7, r, last), "Value: 58.7dB at 0.000000 s Underflow");
    EXPECT_EQ(Readout(3.9, 52, r, last), "Value: 49.7dB at 30.000000 s Underflow");
    // Row 20 is 78.0 dB: inside the range, so no ending.
    EXPECT_EQ(Readout(19, 80, r, last), "Value: 78.0dB at 190.000000 s");
    // Outside the tolerance (7.8 dB around 78.0) the text becomes empty.
    EXPECT_EQ(Readout(19, 85.9, r, last), "");
    // Old revision: range 60..120 dB, so 58.7 dB is still an underflow and 78.0 dB not.
    const Report old = History(kOld4420);
    EXPECT_EQ(Readout(19, 78, old, last), "Value: 78.0 at 190.000000 s");  // old rows carry no unit
    EXPECT_EQ(Readout(0, 58.7, old, last), "Value: 58.7 at 0.000000 s Underflow");
    EXPECT_EQ(last, 0);
}

TEST(PointReadout, BlockStartRowSetsTheTimeOrigin)
{
    const Report r = History();
    int last = 0;
    EXPECT_EQ(Readout(12, 0, r, last), "Start Date-Time :1998/10/05  09:30:00");
    EXPECT_EQ(last, 12);
    EXPECT_EQ(Readout(13, 67.4, r, last), "Value: 67.4dB at 0.000000 s Underflow");
    EXPECT_EQ(Readout(15, 65.1, r, last), "Value: 65.1dB at 20.000000 s Underflow");
    // At or before the remembered start row the index itself is the time index.
    EXPECT_EQ(Readout(2, 55.9, r, last), "Value: 55.9dB at 20.000000 s Underflow");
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
    EXPECT_EQ(Readout(399, 124, r, last), "CH1: 125.0dB at 499 ms Overflow");
    EXPECT_EQ(Readout(1, 95, r, last), "CH1: 95.0dB at 1 ms");
    EXPECT_EQ(Readout(1, 80, r, last), "");
    EXPECT_EQ(last, 7);
    // The old revision reads decays as program 3 and program 4 as no report it draws.
    std::string program3 = dump;
    program3.replace(program3.find("Program: 4"), 10, "Program: 3");
    EXPECT_EQ(Readout(2, 95, LoadDump(program3, kOld4420), last), "CH1: 95.0dB at 2 ms");
    EXPECT_EQ(Readout(2, 95, LoadDump(dump, kOld4420), last), kPlain);
    EXPECT_EQ(Readout(2, 95, LoadDump(program3, kNew4420), last), kPlain);
}

// On a time axis x is a time: seconds from the report's first start for a history (the level
// whose interval [time, time + step) holds x, timed from its own block's start), ms for a
// decay. A pause between blocks holds no level.
TEST(PointReadout, TimeAxesFindTheLevelWhoseIntervalHoldsX)
{
    const Report r = History();  // blocks at 07:00:00 (0 s), 09:30:00 (9000 s), 00:00:00 next day (61200 s)
    const struct {
        double x, y;
        const char* text;
    } cases[] = {
        {0, 58.7, "Value: 58.7dB at 0.000000 s Underflow"},
        {9.99, 58.7, "Value: 58.7dB at 0.000000 s Underflow"},
        {10, 49.0, "Value: 49.0dB at 10.000000 s Underflow"},
        {9065, 78.0, "Value: 78.0dB at 60.000000 s"},  // row 20, the 7th level of the block at 09:30
        {9000, 67.4, "Value: 67.4dB at 0.000000 s Underflow"},
        {5000, 60.0, ""},  // the pause between 07:02 and 09:30
        {-1, 58.7, ""},
        {1e9, 58.7, ""},
    };
    for (const TimeAxis axis : {TimeAxis::Clock, TimeAxis::Elapsed})
        for (const auto& c : cases) {
            std::string text = kPlain;
            int last = 0;
            FormatPointReadout(text, c.x, c.y, r, last, axis);
            EXPECT_EQ(text, c.text) << TimeAxisName(axis) << " x=" << c.x;
            EXPECT_EQ(last, 0);
        }

    std::string dump = "Section: 1\nProgram: 4  REVERBERATION TIME CALCULATION\n12 MAY 24 @ 11:05:00\n"
                       "GAIN 20\nMEMORY UNIT 3\nDecay step = 1.25 ms\nTrigger = 85.0 dB\n";
    for (int i = 0; i < 9; ++i) dump += "   9" + std::to_string(i) + ".0\n";
    const Report decay = LoadDump(dump + "T10 = 0.45 s\n***\n", kNew4420);
    int last = 0;
    for (const auto& [ms, row] : std::vector<std::pair<double, int>>{{0, 0}, {3.0, 2}, {3.75, 3}, {10.1, 8}}) {
        std::string onTime = kPlain, onRows = kPlain;
        const double level = 90 + row;
        FormatPointReadout(onTime, ms, level, decay, last, TimeAxis::Clock);
        FormatPointReadout(onRows, row, level, decay, last, TimeAxis::Samples);
        EXPECT_EQ(onTime, onRows) << ms;
        EXPECT_NE(onTime, "") << ms;
    }
    for (const double outside : {-0.5, 11.25, 1e9}) {
        std::string text = kPlain;
        FormatPointReadout(text, outside, 98, decay, last, TimeAxis::Clock);
        EXPECT_EQ(text, "") << outside;
    }
}

TEST(PointReadout, TextsThatPassThroughOrEmpty)
{
    const Report r = History();
    int last = 0;
    const Report statistics = LoadSection(FixturePath("samples/leq_history_two_blocks.sal"), 1, kNew4410, kStatisticsTable);
    const Report spectrum = LoadSection(FixturePath("samples/five_sections_mixed.sal"), 3, kNew4420);
    for (const Report* other : {&statistics, &spectrum}) EXPECT_EQ(Readout(1, 58.7, *other, last), kPlain);
    // A point the table has no row for gives an empty text.
    EXPECT_EQ(Readout(36, 2, r, last), "");
    EXPECT_EQ(Readout(-3, 2, r, last), "");
    EXPECT_EQ(last, 0);
}

}  // namespace
}  // namespace sonara4
