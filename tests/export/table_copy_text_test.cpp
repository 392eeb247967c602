// Copy to Clipboard of a report table: tab-separated lines that paste as numbers.
#include "export/table_copy_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "data/clock_time.h"
#include "data/report_dumps.h"

namespace sonara4 {
namespace {

// Splits copied text into lines at CR LF and each line into cells at tabs. A tail without CR LF
// fails the test and is dropped, which also ends the loop. Because getline yields nothing after a
// final tab, an empty last cell is not counted, and an empty line gives no cells.
std::vector<std::vector<std::string>> Cells(const std::string& text)
{
    std::vector<std::vector<std::string>> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos) break;
        std::vector<std::string> cells;
        std::stringstream line(text.substr(at, end - at));
        for (std::string cell; std::getline(line, cell, '\t');) cells.push_back(cell);
        lines.push_back(cells);
        at = end + 2;
    }
    return lines;
}

// The number a spreadsheet reads from a whole cell; NaN when the cell is not one number.
double NumberOf(const std::string& cell)
{
    char* end = nullptr;
    const double value = std::strtod(cell.c_str(), &end);
    // strtod stops at the first character it cannot use, so "64.7 dB" leaves end short of the
    // cell's end and gives NaN. NaN equals nothing, so a comparison with an expected number then
    // fails.
    return !cell.empty() && end == cell.c_str() + cell.size() ? value : std::nan("");
}

TEST(TableCopyText, HistoryPastesAsADateTimeAndANumberPerLevel)
{
    // Two blocks of two levels with a 10 s step: the second level of the block at 10:30:00 is
    // expected at 10:30:10, and the second block counts again from its own 10:45:00.
    const Report report = testing::LeqRecord(
        {"12 MAY 24 @ 10:30:00", "   64.7", "   67.2", "", "12 MAY 24 @ 10:45:00", "   54.5", "   55.0"}, kHistoryTable,
        0, Revision::New, "Time Step = 10 s   Noise Event Thr = 85 dB");
    const auto lines = Cells(TableCopyText(report, static_cast<int>(report.rows.size())));
    // The header and four levels; the rows that start a block add no line of their own, though
    // they count in the row limit passed in.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], (std::vector<std::string>{"Date time", "Leq (dB)"}));
    const std::vector<std::pair<std::string, double>> expected{
        {"2024/05/12 10:30:00", 64.7}, {"2024/05/12 10:30:10", 67.2}, {"2024/05/12 10:45:00", 54.5}, {"2024/05/12 10:45:10", 55.0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(lines[i + 1].size(), 2u) << i;
        EXPECT_EQ(lines[i + 1][0], expected[i].first) << i;
        EXPECT_TRUE(ClockTimeOfDate(lines[i + 1][0]).has_value()) << lines[i + 1][0];
        EXPECT_EQ(NumberOf(lines[i + 1][1]), expected[i].second) << lines[i + 1][1];
    }
    // Only the rows shown are copied: the first block's start and its first level.
    EXPECT_EQ(Cells(TableCopyText(report, 2)).size(), 2u);
}

TEST(TableCopyText, OtherKindsPasteTheirColumnsAsNumbers)
{
    const Report spectrum = testing::SpectrumRecord({"  31.5      63.3 |***", "  1.25k     59.5 |***"}, 0);
    const Report statistics =
        testing::LeqRecord(testing::StatisticsBody({"  45.0    9.8 |*****", "  50.0   21.3 |*"}), kStatisticsTable);
    const Report decay = testing::ReverbRecord({95.2, 94.8}, 0);
    const Report single = testing::LoadDump(
        "Section: 1\nProgram: 0  SINGLE DATA RECORD\n12 MAY 24 @ 10:22:05\nGAIN 20\nMEMORY UNIT 3\nSPL A FAST 78.4 dB\n",
        testing::kNew4420);
    // Expected cells are compared as text, so number formatting matters: "1.25k" must come out as
    // 1250 and "45.0" as 45. The single record has one row, which is therefore both first and
    // last.
    const struct {
        const Report* report;
        std::vector<std::string> header;
        std::vector<std::string> firstRow;
        std::vector<std::string> lastRow;
    } cases[] = {
        {&spectrum, {"Freq (Hz)", "Leq (dB)"}, {"31.5", "63.3"}, {"1250", "59.5"}},
        {&statistics, {"Leq (dB)", "Percentage (%)"}, {"45", "9.8"}, {"50", "21.3"}},
        {&decay, {"Value (dB)"}, {"95.2"}, {"94.8"}},
        {&single, {"Field", "Value", "Unit"}, {"SPL A FAST", "78.4", "dB"}, {"SPL A FAST", "78.4", "dB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.report->kind));
        const auto lines = Cells(TableCopyText(*c.report, static_cast<int>(c.report->rows.size())));
        // Stops before lines[1] is read when only a header came back.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], c.header);
        EXPECT_EQ(lines[1], c.firstRow);
        EXPECT_EQ(lines.back(), c.lastRow);
    }
}

}  // namespace
}  // namespace sonara4
