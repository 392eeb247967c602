// The exported rows of each report kind, the value count and the intervals.
#include "export/export_rows.h"

#include <gtest/gtest.h>

#include "export/export_intervals.h"

namespace sonara4 {
namespace {

const std::string kDate1 = "Start Date-Time :2024/05/12  10:30:00";
const std::string kDate2 = "Start Date-Time :2024/05/12  10:45:00";

std::vector<std::string> History(int values)
{
    std::vector<std::string> rows{kDate1};
    for (int i = 0; i < values; ++i) rows.push_back(std::to_string(50 + i % 40) + ".5 dB");
    return rows;
}

TEST(ExportRows, HistoryCarriesEachStartDateOnItsFirstValueAndSkipsEmptyRows)
{
    const std::vector<std::string> rows{kDate1, "64.7 dB", "67.2 dB", "", kDate2, "54.5 dB", "55.0* dB"};
    const ExportTable t = BuildExportTable(rows, ReportKind::LeqHistory, WholeExportRange(rows, ReportKind::LeqHistory));
    ASSERT_EQ(t.columns, 2);
    EXPECT_TRUE(t.textInA);
    ASSERT_EQ(t.rows.size(), 4u);
    const std::vector<std::pair<std::string, double>> expected{{kDate1, 64.7}, {" -- ", 67.2}, {kDate2, 54.5}, {" -- ", 55.0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(t.rows[i].text, expected[i].first) << i;
        EXPECT_DOUBLE_EQ(t.rows[i].b, expected[i].second) << i;
    }
}

TEST(ExportRows, OtherKindsReadNumbersWithoutStarsAndSpectrumBandsInHertz)
{
    struct Case {
        ReportKind kind;
        std::string row;
        int columns;
        double a;
        double b;
    };
    const Case cases[] = {
        {ReportKind::LeqStatistic, "45.0 dB#9.8 %", 2, 45.0, 9.8},
        {ReportKind::LeqStatistic, "*50.0 dB#2*1.3 %", 2, 50.0, 21.3},
        {ReportKind::Spectrum, "31.5  Hz#63.3 dB", 2, 31.5, 63.3},
        {ReportKind::Spectrum, "1.25  kHz#59.5 dB", 2, 1250, 59.5},
        {ReportKind::Spectrum, "3.15  kHz#47.4 dB", 2, 3150, 47.4},
        {ReportKind::Spectrum, "16.0k#64.7 dB", 2, 16000, 64.7},
        {ReportKind::Reverb, "95.2 dB#", 1, 95.2, 0},
        {ReportKind::Reverb, "no number", 1, 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> rows{c.row};
        const ExportTable t = BuildExportTable(rows, c.kind, WholeExportRange(rows, c.kind));
        ASSERT_EQ(t.rows.size(), 1u) << c.row;
        EXPECT_EQ(t.columns, c.columns) << c.row;
        EXPECT_FALSE(t.textInA);
        EXPECT_EQ(t.rows[0].a, c.a) << c.row;  // exact: 3.15 kHz is 3150, not a neighbour
        EXPECT_DOUBLE_EQ(t.rows[0].b, c.b) << c.row;
    }
}

TEST(ExportRows, SingleDataExportsNothing)
{
    const std::vector<std::string> rows{"SPL A FAST#78.4 dB"};
    const ExportTable t = BuildExportTable(rows, ReportKind::SingleData, {0, 1});
    EXPECT_EQ(t.columns, 0);
    EXPECT_TRUE(t.rows.empty());
}

TEST(ExportRows, LimitIsThirtyThousandValuesNotCountingStartDateRows)
{
    auto rows = History(30000);
    rows.insert(rows.begin() + 100, kDate2);
    rows.push_back("");
    EXPECT_EQ(ExportValueCount(rows), 30000);
    EXPECT_FALSE(ExportNeedsInterval(rows));
    rows.push_back("70.0 dB");
    EXPECT_TRUE(ExportNeedsInterval(rows));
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
    auto rows = History(70000);  // a start-date row, then values
    rows[30000] = kDate2;        // a second block starts inside interval 2
    const auto intervals = ExportIntervals(static_cast<int>(rows.size()));
    ASSERT_EQ(intervals.size(), 3u);
    const ExportTable second = BuildExportTable(rows, ReportKind::LeqHistory, intervals[1].range);
    ASSERT_EQ(second.rows.size(), 29999u);  // the start-date row is not a value and no empty rows pad the sheet
    EXPECT_EQ(second.rows[0].text, kDate2);
    EXPECT_EQ(second.rows[1].text, " -- ");
    EXPECT_DOUBLE_EQ(second.rows[0].b, 50 + 30000 % 40 + 0.5);
    const ExportTable third = BuildExportTable(rows, ReportKind::LeqHistory, intervals[2].range);
    ASSERT_EQ(third.rows.size(), 10001u);
    EXPECT_EQ(third.rows[0].text, " -- ");
    EXPECT_DOUBLE_EQ(third.rows.back().b, 50 + 69999 % 40 + 0.5);
}

}  // namespace
}  // namespace sonara4
