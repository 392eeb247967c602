// The exported rows of each report kind, the value count and the intervals.
#include "export/export_rows.h"

#include <gtest/gtest.h>

#include "data/report_dumps.h"
#include "export/export_intervals.h"

namespace sonara4 {
namespace {

using testing::LeqRecord;

const std::string kDate1 = "Start Date-Time :2024/05/12  10:30:00";
const std::string kDate2 = "Start Date-Time :2024/05/12  10:45:00";

// A history of one block whose level i is 50 + i % 40 + 0.5 dB; a second block starts
// before level secondBlockAt (none when 0).
Report History(int values, int secondBlockAt = 0)
{
    std::vector<std::string> body{"12 MAY 24 @ 10:30:00"};
    for (int i = 0; i < values; ++i) {
        if (i == secondBlockAt && i > 0) body.push_back("12 MAY 24 @ 10:45:00");
        body.push_back("   " + std::to_string(50 + i % 40) + ".5");
    }
    return LeqRecord(body, kHistoryTable);
}

TEST(ExportRows, HistoryCarriesEachStartDateOnItsFirstValue)
{
    const Report report =
        LeqRecord({"12 MAY 24 @ 10:30:00", "   64.7", "   67.2", "", "12 MAY 24 @ 10:45:00", "   54.5", "   55.0"},
                  kHistoryTable);
    const ExportTable t = BuildExportTable(report, WholeExportRange(report));
    ASSERT_EQ(t.columns, 2);
    EXPECT_TRUE(t.textInA);
    ASSERT_EQ(t.rows.size(), 4u);
    const std::vector<std::pair<std::string, double>> expected{{kDate1, 64.7}, {" -- ", 67.2}, {kDate2, 54.5}, {" -- ", 55.0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(t.rows[i].text, expected[i].first) << i;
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
    struct Case {
        const Report* report;
        int columns;
        std::vector<std::pair<double, double>> values;
    };
    const Case cases[] = {
        {&statistics, 2, {{45.0, 9.8}, {50.0, 21.3}}},
        {&spectrum, 2, {{31.5, 63.3}, {1250, 59.5}, {3150, 47.4}, {16000, 64.7}}},
        {&decay, 1, {{95.2, 0}}},
    };
    for (const Case& c : cases) {
        const ExportTable t = BuildExportTable(*c.report, WholeExportRange(*c.report));
        EXPECT_EQ(t.columns, c.columns);
        EXPECT_FALSE(t.textInA);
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
    const ExportTable t = BuildExportTable(single, {0, 1});
    EXPECT_EQ(t.columns, 0);
    EXPECT_TRUE(t.rows.empty());
}

TEST(ExportRows, LimitIsThirtyThousandValuesNotCountingBlockStarts)
{
    const Report atLimit = History(30000, 100);
    EXPECT_EQ(ExportValueCount(atLimit), 30000);
    EXPECT_FALSE(ExportNeedsInterval(atLimit));
    EXPECT_TRUE(ExportNeedsInterval(History(30001, 100)));
}

TEST(ExportIntervals, StepsOfThirtyThousandRowsTheLastToTheEnd)
{
    EXPECT_TRUE(ExportIntervals(0).empty());
    ASSERT_EQ(ExportIntervals(30000).size(), 1u);
    const auto three = ExportIntervals(75123);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0].label, "Interval  1");
    EXPECT_EQ(three[0].description, "Data from 0 to 30000 ");
    EXPECT_EQ(three[2].label, "Interval  3");
    EXPECT_EQ(three[2].description, "Data from 60000 to 75123 ");
    EXPECT_EQ(three[2].range.start, 60000);
    EXPECT_EQ(three[2].range.end, 75123);
    EXPECT_EQ(ExportIntervals(90000).size(), 3u);
    EXPECT_EQ(ExportIntervals(90001).size(), 4u);
}

TEST(ExportIntervals, HistoryIntervalExportsOnlyItsValueRows)
{
    // Row 0 starts block 1; the second block's start is row 30000, inside interval 2.
    const Report report = History(69999, 29999);
    ASSERT_EQ(report.rows.size(), 70001u);
    const auto intervals = ExportIntervals(static_cast<int>(report.rows.size()));
    ASSERT_EQ(intervals.size(), 3u);
    const ExportTable second = BuildExportTable(report, intervals[1].range);
    ASSERT_EQ(second.rows.size(), 29999u);  // the block start is not a value and no empty rows pad the sheet
    EXPECT_EQ(second.rows[0].text, kDate2);
    EXPECT_EQ(second.rows[1].text, " -- ");
    EXPECT_DOUBLE_EQ(second.rows[0].b, 50 + 29999 % 40 + 0.5);
    const ExportTable third = BuildExportTable(report, intervals[2].range);
    ASSERT_EQ(third.rows.size(), 10001u);
    EXPECT_EQ(third.rows[0].text, " -- ");
    EXPECT_DOUBLE_EQ(third.rows.back().b, 50 + 69998 % 40 + 0.5);
}

}  // namespace
}  // namespace sonara4
