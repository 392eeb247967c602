// Workbooks and CSV files written for the reports of a real session file, read back; and
// what a write that cannot be done leaves behind.
#include "export/export_file.h"

#include <gtest/gtest.h>
#include <filesystem>

#include "data/dump_frame.h"
#include "export/export_file_name.h"
#include "export/xlsx_sheet_reader.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::ReadBytes;
using testing::ReadSheetCells;
using testing::TempDir;

const std::string kFive = std::string(SONARA4_FIXTURES_DIR) + "/samples/five_sections_mixed.sal";

// A report of the sample session and its whole export.
struct Loaded {
    Loaded(int section, int tableMode, ReportKind kind)
    {
        ParseContext ctx;
        ctx.model = "SL4420";
        EXPECT_TRUE(LoadReport(kFive, section, tableMode, ctx, report));
        EXPECT_EQ(report.kind, kind);
        source = {&report, WholeExportRange(report)};
    }
    Report report;
    ExportSource source;
};

std::vector<std::string> FolderEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ExportFile, WorkbookCellsKeepTextsAsTextsAndNumbersAsNumbers)
{
    struct Expect {
        std::string ref;
        bool isText;
        std::string value;
    };
    struct Case {
        int section;
        int tableMode;
        ReportKind kind;
        std::size_t cells;
        std::vector<Expect> expect;
    };
    const Case cases[] = {
        {2, kHistoryTable, ReportKind::LeqHistory, 26,
         {{"A1", true, "Start Date-Time :2024/05/12  10:30:00"}, {"B1", false, "64.7"}, {"A2", true, " -- "},
          {"A9", true, "Start Date-Time :2024/05/12  10:45:00"}, {"B9", false, "54.5"}, {"B13", false, "65.4"}}},
        {2, kStatisticsTable, ReportKind::LeqStatistic, 20, {{"A1", false, "30"}, {"B2", false, "0.4"}, {"A10", false, "75"}}},
        {3, kHistoryTable, ReportKind::Spectrum, 20,
         {{"A1", false, "31.5"}, {"B1", false, "63.3"}, {"A6", false, "1000"}, {"A10", false, "16000"}}},
        {4, kHistoryTable, ReportKind::Reverb, 40, {{"A1", false, "95.2"}, {"A4", false, "95"}}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string out = dir.file("book.xlsx");
        std::string error;
        ASSERT_TRUE(WriteExportFile(Loaded(c.section, c.tableMode, c.kind).source, out, false, error)) << error;
        const auto cells = ReadSheetCells(out);
        EXPECT_EQ(cells.size(), c.cells) << "section " << c.section;
        for (const Expect& e : c.expect) {
            ASSERT_TRUE(cells.count(e.ref)) << e.ref;
            EXPECT_EQ(cells.at(e.ref).isText, e.isText) << e.ref;
            if (e.isText) EXPECT_EQ(cells.at(e.ref).value, e.value) << e.ref;
            else EXPECT_EQ(std::stod(cells.at(e.ref).value), std::stod(e.value)) << e.ref;
        }
        if (c.kind == ReportKind::Reverb) {
            EXPECT_EQ(cells.count("B1"), 0u);
        }
        EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"book.xlsx"});  // no temporary files left
    }
}

TEST(ExportFile, CsvHasTheColumnTitlesWithUnitsThenTheRows)
{
    TempDir dir;
    std::string error;
    ASSERT_TRUE(WriteExportFile(Loaded(3, kHistoryTable, ReportKind::Spectrum).source, dir.file("s.csv"), false, error)) << error;
    const std::string csv = ReadBytes(dir.file("s.csv"));
    EXPECT_EQ(csv.substr(0, csv.find('\n', csv.find('\n') + 1) + 1), "Freq (Hz),Leq (dB)\n31.5,63.3\n");
    EXPECT_NE(csv.find("\n1000,59.5\n"), std::string::npos);
    ASSERT_TRUE(WriteExportFile(Loaded(2, kHistoryTable, ReportKind::LeqHistory).source, dir.file("h.csv"), false, error));
    EXPECT_EQ(ReadBytes(dir.file("h.csv")).substr(0, 72), "Start Date-Time,Leq (dB)\nStart Date-Time :2024/05/12  10:30:00,64.7\n -- ");
}

TEST(ExportFile, AWriteThatCannotBeDoneSaysWhyAndLeavesNothingBehind)
{
    TempDir dir;
    const Loaded history(2, kHistoryTable, ReportKind::LeqHistory);
    const ExportSource& table = history.source;
    std::filesystem::create_directory(dir.file("folder.xlsx"));
    dir.Write("taken.xlsx", "keep me");
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {dir.file("missing/out.xlsx"), "a folder on the way does not exist"},
        {dir.file("folder.xlsx"), "is a folder, not a file"},
        {dir.file("taken.xlsx"), "a file of that name already exists"},
        {"/sys/out.csv", "permission denied"},
        {dir.file("out.txt"), "must end with .xlsx or .csv"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WriteExportFile(table, c.path, false, error)) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
    EXPECT_EQ(ReadBytes(dir.file("taken.xlsx")), "keep me");
    EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"folder.xlsx", "taken.xlsx"}));
    std::string error;
    EXPECT_TRUE(WriteExportFile(table, dir.file("taken.xlsx"), true, error)) << error;
    EXPECT_EQ(ReadSheetCells(dir.file("taken.xlsx")).at("B1").value, "64.7");
}

TEST(ExportFile, TheWorkbookNameSaysSessionAndReportAndNeverReplacesAFile)
{
    TempDir dir;
    const std::string name = ExportFileName("/data/SADumpFile.sal", 2, ReportKind::LeqHistory);
    EXPECT_EQ(name, "SADumpFile_Report2_LeqHistory.xlsx");
    EXPECT_EQ(FreeExportPath(dir.path().string(), name), dir.file(name));
    dir.Write(name, "x");
    dir.Write("SADumpFile_Report2_LeqHistory (2).xlsx", "x");
    EXPECT_EQ(FreeExportPath(dir.path().string(), name), dir.file("SADumpFile_Report2_LeqHistory (3).xlsx"));
}

}  // namespace
}  // namespace sonara4
