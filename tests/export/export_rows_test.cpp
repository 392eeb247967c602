// The exported rows of each report kind, the value count and the intervals.
#include "export/export_rows.h"

#include <gtest/gtest.h>

#include "data/report_dumps.h"
#include "data/clock_time.h"
#include "export/export_intervals.h"

namespace sonara4 {
namespace {

using testing::LeqRecord;

// The clock time of a "YYYY/MM/DD HH:MM:SS" text.
double Clock(const std::string& text) { return *ClockTimeOfDate(text); }

// A history of one block whose level i is 50 + i % 40 + 0.5 dB; a second block starts
// before level secondBlockAt (none when 0).
Report History(int values, int secondBlockAt = 0)
{
    // The block start is a row of the report as well, so a history has one row more than its
    // levels, or two more with a second block: 69999 levels in two blocks give 70001 rows.
    std::vector<std::string> body{"12 MAY 24 @ 10:30:00"};
    for (int i = 0; i < values; ++i) {
        // The test for i > 0 is what lets 0 mean "no second block"; without it a second start
        // would directly follow the first.
        if (i == secondBlockAt && i > 0) body.push_back("12 MAY 24 @ 10:45:00");
        body.push_back("   " + std::to_string(50 + i % 40) + ".5");
    }
    return LeqRecord(body, kHistoryTable);
}

TEST(ExportRows, EveryHistoryLevelCarriesItsOwnDateTime)
{
    // The time step of 10 s sets the distance between levels, and the clock starts anew at each
    // block: the third level is at 10:45:00, not at 10:30:20. The empty line between the blocks
    // gives no row.
    const Report report = LeqRecord(
        {"12 MAY 24 @ 10:30:00", "   64.7", "   67.2", "", "12 MAY 24 @ 10:45:00", "   54.5", "   55.0", "   56.1"},
        kHistoryTable, 0, Revision::New, "Time Step = 10 s   Noise Event Thr = 85 dB");
    const ExportTable t = BuildExportTable(report, WholeExportRange(report));
    ASSERT_EQ(t.columns.count, 2);
    EXPECT_TRUE(t.columns.clockInA);
    EXPECT_EQ(t.columns.titleA, "Date time");
    EXPECT_EQ(t.columns.titleB, "Leq (dB)");
    ASSERT_EQ(t.rows.size(), 5u);
    const std::vector<std::pair<std::string, double>> expected{{"2024/05/12 10:30:00", 64.7},
                                                               {"2024/05/12 10:30:10", 67.2},
                                                               {"2024/05/12 10:45:00", 54.5},
                                                               {"2024/05/12 10:45:10", 55.0},
                                                               {"2024/05/12 10:45:20", 56.1}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Compared exactly, which works because the expected times are whole seconds.
        EXPECT_EQ(t.rows[i].clock, Clock(expected[i].first)) << i;
        EXPECT_EQ(t.rows[i].b, expected[i].second) << i;  // the nearest double to the level's text
    }
}

TEST(ExportRows, OtherKindsExportTheirNumbersAndSpectrumBandsInHertz)
{
    const Report statistics =
        LeqRecord(testing::StatisticsBody({"  45.0    9.8 |*****", "  50.0   21.3 |*"}), kStatisticsTable);
    const Report spectrum = testing::SpectrumRecord(
        {"  31.5      63.3 |***", "  1.25k     59.5 |***", "  3.15k     47.4 |**", "  16.0k     64.7 |***"}, 0);
    const Report decay = testing::ReverbRecord({95.2}, 0);
    // Holds pointers to the reports above, which live until the end of the test.
    struct Case {
        const Report* report;
        int columns;
        std::vector<std::pair<double, double>> values;
    };
    // The band texts carry a k for kilohertz, so 1.25k is expected as 1250. The decay fills just
    // column A, and its b stays 0.
    const Case cases[] = {
        {&statistics, 2, {{45.0, 9.8}, {50.0, 21.3}}},
        {&spectrum, 2, {{31.5, 63.3}, {1250, 59.5}, {3150, 47.4}, {16000, 64.7}}},
        {&decay, 1, {{95.2, 0}}},
    };
    for (const Case& c : cases) {
        const ExportTable t = BuildExportTable(*c.report, WholeExportRange(*c.report));
        EXPECT_EQ(t.columns.count, c.columns);
        EXPECT_FALSE(t.columns.clockInA);
        ASSERT_EQ(t.rows.size(), c.values.size()) << static_cast<int>(c.report->kind);
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(t.rows[i].a, c.values[i].first) << i;  // exact: 3.15 kHz is 3150, not a neighbour
            EXPECT_EQ(t.rows[i].b, c.values[i].second) << i;
        }
    }
}

TEST(ExportRows, SingleDataExportsNothing)
{
    const Report single = testing::LoadDump(
        "Section: 1\nProgram: 0  SINGLE DATA RECORD\n12 MAY 24 @ 10:22:05\nGAIN 20\nMEMORY UNIT 3\nSPL A FAST 78.4 dB\n",
        testing::kNew4420);
    ASSERT_EQ(single.kind, ReportKind::SingleData);
    // The range covers one row on purpose: the table is empty because of the report's kind, not
    // because nothing was selected.
    const ExportTable t = BuildExportTable(single, {0, 1});
    EXPECT_EQ(t.columns.count, 0);
    EXPECT_TRUE(t.rows.empty());
}

TEST(ExportRows, LimitIsThirtyThousandValuesNotCountingBlockStarts)
{
    // 30000 levels in two blocks make 30002 rows, yet no interval is needed. The limit itself is
    // still allowed; one level more is not.
    const Report atLimit = History(30000, 100);
    EXPECT_EQ(ExportValueCount(atLimit), 30000);
    EXPECT_FALSE(ExportNeedsInterval(atLimit));
    EXPECT_TRUE(ExportNeedsInterval(History(30001, 100)));
}

TEST(ExportIntervals, StepsOfThirtyThousandRowsSaidInLevels)
{
    EXPECT_TRUE(ExportIntervals(Report{}).empty());
    // The step counts rows, block starts included: 29999 levels and one start fill exactly one
    // interval.
    EXPECT_EQ(ExportIntervals(History(29999)).size(), 1u);  // 30000 rows with the block start
    // Blocks start at rows 0 and 30000: interval 2 holds one level less than its rows.
    const Report report = History(69999, 29999);
    ASSERT_EQ(report.rows.size(), 70001u);
    const auto intervals = ExportIntervals(report);
    ASSERT_EQ(intervals.size(), 3u);
    // Ranges are row numbers with the end left out, while the descriptions count levels from 1.
    // Interval 2 has the rows 30000 to 59999; the first of them is the block start, so it holds
    // the levels 30000 to 59998. Interval 3 has the remaining 10001 rows, all of them levels.
    const struct {
        const char* label;
        const char* description;
        int start, end;
    } expected[] = {{"Interval  1", "Levels 1 to 29999 of 69999", 0, 30000},
                    {"Interval  2", "Levels 30000 to 59998 of 69999", 30000, 60000},
                    {"Interval  3", "Levels 59999 to 69999 of 69999", 60000, 70001}};
    // Indexing expected is within bounds because the count of 3 was asserted above.
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        EXPECT_EQ(intervals[i].label, expected[i].label);
        EXPECT_EQ(intervals[i].description, expected[i].description);
        EXPECT_EQ(intervals[i].range.start, expected[i].start);
        EXPECT_EQ(intervals[i].range.end, expected[i].end);
    }
}

TEST(ExportIntervals, HistoryIntervalExportsOnlyItsValueRows)
{
    // Row 0 starts block 1; the second block's start is row 30000, inside interval 2.
    const Report report = History(69999, 29999);
    const auto intervals = ExportIntervals(report);
    ASSERT_EQ(intervals.size(), 3u);
    const ExportTable second = BuildExportTable(report, intervals[1].range);
    ASSERT_EQ(second.rows.size(), 29999u);  // the block start is not a value and no empty rows pad the sheet
    EXPECT_EQ(second.rows[0].clock, Clock("2024/05/12 10:45:00"));
    EXPECT_EQ(second.rows[1].clock, Clock("2024/05/12 10:45:01"));
    // Level i has the value 50 + i % 40 + 0.5, with i counted from 0. The first level of interval
    // 2 is i = 29999, and 29999 % 40 is 39, which gives 89.5 dB.
    EXPECT_DOUBLE_EQ(second.rows[0].b, 50 + 29999 % 40 + 0.5);
    const ExportTable third = BuildExportTable(report, intervals[2].range);
    ASSERT_EQ(third.rows.size(), 10001u);
    // Interval 3 begins in the middle of block 2, so its clock has to be counted from the block
    // start outside the range. Its first level is i = 59998 and the block began at i = 29999,
    // which leaves 29999 steps of one second.
    EXPECT_EQ(third.rows[0].clock, Clock("2024/05/12 10:45:00") + 29999);  // its block's level 30000, at 1 s a level
    // The last level is i = 69998; 69998 % 40 is 38, so 88.5 dB is expected.
    EXPECT_DOUBLE_EQ(third.rows.back().b, 50 + 69998 % 40 + 0.5);
}

}  // namespace
}  // namespace sonara4
