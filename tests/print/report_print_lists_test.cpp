// The lists printed for a report: single-data list, report summary, titles.
#include "print/report_print_lists.h"

#include <gtest/gtest.h>

#include "print/print_documents.h"

namespace sonara4 {
namespace {

// The parameters go into the third header row, after the report name and an empty row. They are
// told apart by position only: date, gain and memory unit come first, and what follows depends on
// the kind of report.
Report WithParameters(std::vector<std::string> parameters)
{
    Report report;
    report.headerRows = {{kReportImage, {"LEQ HISTORY"}}, {}, {kValueRowImage, std::move(parameters)}};
    return report;
}

// Taking a whole column lets the tests compare all rows at once, so an extra or missing blank row
// is caught too.
std::vector<std::string> Column(const PrintList& list, int column)
{
    std::vector<std::string> texts;
    for (int r = 0; r < list.RowCount(); ++r) texts.push_back(list.Cell(r, column));
    return texts;
}

TEST(ReportPrintLists, DefaultTitleByKind)
{
    EXPECT_EQ(DefaultPrintTitle(ReportKind::SingleData, "SL4420", 1), "SL4420 - Report1    (Single Data)");
    EXPECT_EQ(DefaultPrintTitle(ReportKind::LeqHistory, "SL4410", 2), "SL4410 - Report2    (Leq History)");
    EXPECT_EQ(DefaultPrintTitle(ReportKind::LeqStatistic, "SL4410", 2), "SL4410 - Report2    (Leq Statistic)");
    EXPECT_EQ(DefaultPrintTitle(ReportKind::Spectrum, "SL4420", 3), "SL4420 - Report3    (Freq. Spectrum Analysis)");
    EXPECT_EQ(DefaultPrintTitle(ReportKind::Reverb, "SL4420", 4), "SL4420 - Report4    (Reverberation Time)");
    // A report of no kind gets an empty title, whatever the instrument and number.
    EXPECT_EQ(DefaultPrintTitle(ReportKind::None, "SL4420", 5), "");
}

TEST(ReportPrintLists, SingleDataListsFieldsThenParametersThenComments)
{
    Report report = WithParameters({"2024/05/12  10:22:05", "20", "3", "1s"});
    report.rows = {"SPL A FAST#78.4 dB", "SEL#103.8 dB"};
    // Comments are split at line ends and each line is trimmed, while empty lines at both ends
    // stay: the second text gives four rows. An empty text still gives one empty row.
    for (const auto& [comments, expectedComments] :
         std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"", {""}},
             {"\r\n  first line \r\nsecond\r\n", {"", "first line", "second", ""}}}) {
        const PrintList list = SingleDataPrintList(report, comments);
        ASSERT_EQ(list.Columns().size(), 2u);
        EXPECT_EQ(list.Columns()[0].title, "Field");
        EXPECT_EQ(list.Columns()[0].listWidth, 200);
        EXPECT_EQ(list.Columns()[1].listWidth, 500);
        std::vector<std::string> labels{"SPL A FAST", "SEL"};
        // The two fields are padded to 20 rows, so the parameter block starts at row 20 however
        // few fields there are. Its ten rows put DATE at 22, INTEGRATION TIME at 25 and COMMENTS
        // at 30, the positions used on the value column below.
        labels.resize(20);
        for (const char* s : {"INSTRUMENT PARAMETER ", "", "DATE", "GAIN", "MEM UNIT", "INTEGRATION TIME", "", "", "", ""}) labels.push_back(s);
        labels.push_back("COMMENTS");
        // The COMMENTS label stands beside the first comment row, so only the rows after it need
        // blank labels: four comment rows add three.
        labels.resize(labels.size() + expectedComments.size() - 1);
        EXPECT_EQ(Column(list, 0), labels);
        const auto values = Column(list, 1);
        EXPECT_EQ(values[1], "103.8 dB");
        EXPECT_EQ(values[22], "2024/05/12  10:22:05");
        EXPECT_EQ(values[25], "1s");
        EXPECT_EQ(std::vector<std::string>(values.begin() + 30, values.end()), expectedComments);
    }
}

TEST(ReportPrintLists, SummaryShowsOnlyTheParametersTheReportHas)
{
    // The fifth parameter is filled here, which brings the noise event threshold line into the
    // summary.
    const PrintList history = SummaryPrintList(WithParameters({"2024/05/12", "20", "3", "1 s", "85 dB"}), ReportKind::LeqHistory, "\r\nnote\r\n");
    EXPECT_EQ(history.Columns()[0].title, "Report Summary");
    EXPECT_EQ(history.Columns()[0].listWidth, 2000);
    EXPECT_EQ(Column(history, 0),
              (std::vector<std::string>{"", "", "INSTRUMENT PARAMETER :", "", "DATE: 2024/05/12", "GAIN: 20", "MEM UNIT : 3",
                                        "TIME STEP  : 1 s", "NOISE EVENT THRESHOLD  : 85 dB", "", "", "COMMENTS : ", "",
                                        "note", ""}));
    // The fifth parameter is empty this time, so its line is left out and no gap is kept for it:
    // TIME STEP is row 7 and the blank rows before LEQ STATISTIC start at 8. The three levels are
    // parameters six to eight.
    const PrintList statistic = SummaryPrintList(WithParameters({"d", "20", "3", "1 s", "", "48.2", "55.6", "63.9"}), ReportKind::LeqStatistic, "");
    const auto rows = Column(statistic, 0);
    const std::vector<std::string> middle(rows.begin() + 8, rows.begin() + 15);
    EXPECT_EQ(middle, (std::vector<std::string>{"", "", "LEQ STATISTIC", "", "L90  : 48.2", "L50  : 55.6", "L10  : 63.9"}));
    // Empty comments still leave one blank row below their heading, as in the single-data list.
    EXPECT_EQ(rows.back(), "");
    EXPECT_EQ(rows[rows.size() - 2], "COMMENTS : ");
}

TEST(ReportPrintLists, ReverberationSummaryNamesItsTriggerLevelAndDecayTimes)
{
    // For a reverberation report the fourth parameter is the trigger level, not a time step. The
    // three lines stand at rows 7 to 9; the empty seventh parameter gives no line, so row 10 is
    // already blank.
    const auto rows = Column(SummaryPrintList(WithParameters({"d", "20", "3", "85.0 dB", "0.45 s", "0.52 s", ""}), ReportKind::Reverb, ""), 0);
    const std::vector<std::string> parameters(rows.begin() + 7, rows.begin() + 10);
    EXPECT_EQ(parameters, (std::vector<std::string>{"TRIGGER LEVEL : 85.0 dB", "T10 : 0.45 s", "T20 : 0.52 s"}));
    EXPECT_EQ(rows[10], "");
    EXPECT_EQ(rows[12], "COMMENTS : ");
}

TEST(PrintDocuments, TablesAreFollowedByTheSummaryWithContinuedNumbers)
{
    Report report = WithParameters({"d", "20", "3", "1 s"});
    report.tableColumns = {{"Freq", 120}, {"Leq", 120}};
    report.rows = {"31.5  Hz#63.3 dB"};
    const auto spectrum = TablePrintDocuments(report, ReportKind::Spectrum, "", "T");
    ASSERT_EQ(spectrum.size(), 2u);
    // The row string is split at '#', so the second cell is the level alone.
    EXPECT_EQ(spectrum[0].list.Cell(0, 1), "63.3 dB");
    // Only the second document continues the numbering; the first one starts its own count at page
    // 1.
    EXPECT_FALSE(spectrum[0].continuesNumbering);
    EXPECT_TRUE(spectrum[1].continuesNumbering);
    EXPECT_EQ(spectrum[1].list.Columns()[0].title, "Report Summary");
    // The single-data list already contains the parameters and comments, so no summary follows it.
    EXPECT_EQ(TablePrintDocuments(report, ReportKind::SingleData, "", "T").size(), 1u);
    // With no kind there is nothing to print, and the result is an empty list.
    EXPECT_TRUE(TablePrintDocuments(report, ReportKind::None, "", "T").empty());
}

}  // namespace
}  // namespace sonara4
