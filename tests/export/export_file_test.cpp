// Workbooks and CSV files written for the reports of a real session file, read back; and
// what a write that cannot be done leaves behind.
#include "export/export_file.h"

#include <gtest/gtest.h>
#include <filesystem>

#include "data/clock_time.h"
#include "data/dump_frame.h"
#include "export/export_file_name.h"
#include "export/xlsx_sheet_reader.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::ReadBytes;
using testing::ReadSheetCells;
using testing::TempDir;

// The tests pick reports from this file by section number: 2 is a history with its statistics, 3 a
// spectrum and 4 a reverberation decay.
const std::string kFive = std::string(SONARA4_FIXTURES_DIR) + "/samples/five_sections_mixed.sal";

// A report of the sample session and its whole export.
struct Loaded {
    // The checks are EXPECT because the ASSERT macros return from the function, which a
    // constructor does not allow.
    Loaded(int section, int tableMode, ReportKind kind)
    {
        ParseContext ctx;
        ctx.model = "SL4420";
        EXPECT_TRUE(LoadReport(kFive, section, tableMode, ctx, report));
        EXPECT_EQ(report.kind, kind);
        // source points at the report inside this object, so it may be used only as long as the
        // object lives. A temporary Loaded is fine as an argument, since it lasts until the call
        // has returned.
        source = {&report, WholeExportRange(report)};
    }
    Report report;
    ExportSource source;
};

std::vector<std::string> FolderEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // The order in which a directory is iterated is unspecified; sorting makes the lists
    // comparable.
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
    // The cell counts are titles plus values. The history has 2 titles and 13 levels with two
    // cells each, 28 in all; ten rows of two give 22 for the statistics and the spectrum; the
    // decay has 1 title and 40 values, 41. B10 is the first level of the second block, directly
    // below the eight levels of the first, so a block start takes up no row.
    const Case cases[] = {
        {2, kHistoryTable, ReportKind::LeqHistory, 28,
         {{"A1", true, "Date time"}, {"B1", true, "Leq (dB)"}, {"B2", false, "64.7"}, {"B10", false, "54.5"},
          {"B14", false, "65.4"}}},
        {2, kStatisticsTable, ReportKind::LeqStatistic, 22,
         {{"A1", true, "Leq (dB)"}, {"B1", true, "Percentage (%)"}, {"A2", false, "30"}, {"B3", false, "0.4"},
          {"A11", false, "75"}}},
        {3, kHistoryTable, ReportKind::Spectrum, 22,
         {{"A1", true, "Freq (Hz)"}, {"B1", true, "Leq (dB)"}, {"A2", false, "31.5"}, {"B2", false, "63.3"},
          {"A7", false, "1000"}, {"A11", false, "16000"}}},
        {4, kHistoryTable, ReportKind::Reverb, 41, {{"A1", true, "Value (dB)"}, {"A2", false, "95.2"}, {"A5", false, "95"}}},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that the listing at the end of the loop can contain
        // nothing but this workbook.
        TempDir dir;
        const std::string out = dir.file("book.xlsx");
        std::string error;
        ASSERT_TRUE(WriteExportFile(Loaded(c.section, c.tableMode, c.kind).source, out, false, error)) << error;
        const auto cells = ReadSheetCells(out);
        EXPECT_EQ(cells.size(), c.cells) << "section " << c.section;
        for (const Expect& e : c.expect) {
            // Checked before at(), which throws when the cell is missing.
            ASSERT_TRUE(cells.count(e.ref)) << e.ref;
            EXPECT_EQ(cells.at(e.ref).isText, e.isText) << e.ref;
            // Numbers are compared by value, since the same number can be written in several ways,
            // such as 95 and 95.0.
            if (e.isText) EXPECT_EQ(cells.at(e.ref).value, e.value) << e.ref;
            else EXPECT_EQ(std::stod(cells.at(e.ref).value), std::stod(e.value)) << e.ref;
        }
        // A decay has no second column, not even a title for it.
        if (c.kind == ReportKind::Reverb) {
            EXPECT_EQ(cells.count("B1"), 0u);
        }
        EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"book.xlsx"});  // no temporary files left
    }
}

// The clock time text of a spreadsheet date-time cell (days from 1899/12/30).
std::string DateTimeOfCell(const testing::SheetCell& cell)
{
    // 25569 is the number of days from 1899/12/30 to 1970/01/01, and a day has 86400 seconds. A
    // cell value of 25570.5 becomes 1.5 days, or 129600 seconds, which is 1970/01/02 12:00:00.
    return ClockTimeText((std::stod(cell.value) - 25569.0) * 86400.0);
}

TEST(ExportFile, EveryHistoryLevelHasADateTimeCellBesideItsLevel)
{
    TempDir dir;
    const std::string out = dir.file("h.xlsx");
    std::string error;
    ASSERT_TRUE(WriteExportFile(Loaded(2, kHistoryTable, ReportKind::LeqHistory).source, out, false, error)) << error;
    const auto cells = ReadSheetCells(out);
    // Two blocks, at 10:30:00 (eight levels) and 10:45:00 (five), one level a second.
    const std::vector<std::string> times{"10:30:00", "10:30:01", "10:30:02", "10:30:03", "10:30:04", "10:30:05", "10:30:06",
                                         "10:30:07", "10:45:00", "10:45:01", "10:45:02", "10:45:03", "10:45:04"};
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Row 1 holds the titles, so level i stands in row i + 2: the second block's first level,
        // i = 8, is in A10.
        const std::string ref = "A" + std::to_string(i + 2);
        ASSERT_TRUE(cells.count(ref)) << ref;
        const testing::SheetCell& a = cells.at(ref);
        EXPECT_FALSE(a.isText) << ref;
        EXPECT_EQ(DateTimeOfCell(a), "2024/05/12 " + times[i]) << ref;
        // The cell holds a plain count of days; it is the number format that makes a spreadsheet
        // show it as a date and time.
        EXPECT_EQ(testing::CellNumberFormat(out, a.style), "yyyy/mm/dd hh:mm:ss") << ref;
        EXPECT_FALSE(cells.at("B" + std::to_string(i + 2)).isText) << ref;
    }
}

TEST(ExportFile, CsvHasTheColumnTitlesWithUnitsThenTheRows)
{
    TempDir dir;
    std::string error;
    ASSERT_TRUE(WriteExportFile(Loaded(3, kHistoryTable, ReportKind::Spectrum).source, dir.file("s.csv"), false, error)) << error;
    const std::string csv = ReadBytes(dir.file("s.csv"));
    // The inner find gives the first line end and the outer one the second, so the first two lines
    // are compared, line ends included.
    EXPECT_EQ(csv.substr(0, csv.find('\n', csv.find('\n') + 1) + 1), "Freq (Hz),Leq (dB)\n31.5,63.3\n");
    EXPECT_NE(csv.find("\n1000,59.5\n"), std::string::npos);
    ASSERT_TRUE(WriteExportFile(Loaded(2, kHistoryTable, ReportKind::LeqHistory).source, dir.file("h.csv"), false, error));
    const std::string history = ReadBytes(dir.file("h.csv"));
    // 64 characters are the title line (19), the first row (25) and the second row up to its comma
    // (20).
    EXPECT_EQ(history.substr(0, 64), "Date time,Leq (dB)\n2024/05/12 10:30:00,64.7\n2024/05/12 10:30:01,");
    // The last level of the first block is followed directly by the first of the second, with no
    // line between them for the block start.
    EXPECT_NE(history.find("\n2024/05/12 10:30:07,56.8\n2024/05/12 10:45:00,54.5\n"), std::string::npos) << history;
}

TEST(ExportFile, AWriteThatCannotBeDoneSaysWhyAndLeavesNothingBehind)
{
    TempDir dir;
    // Kept in a named object because its source is used through the whole test and points into it.
    const Loaded history(2, kHistoryTable, ReportKind::LeqHistory);
    const ExportSource& table = history.source;
    std::filesystem::create_directory(dir.file("folder.xlsx"));
    dir.Write("taken.xlsx", "keep me");
    struct Case {
        std::string path;
        std::string reason;
    };
    // Each path fails for a reason of its own. The /sys case relies on Linux refusing new files
    // there.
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
    // The listing also shows that the missing folder was not created on the way and that no partly
    // written file stayed behind.
    EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"folder.xlsx", "taken.xlsx"}));
    std::string error;
    // The path refused above is accepted once replacing is allowed, and the old text gives way to
    // a readable workbook.
    EXPECT_TRUE(WriteExportFile(table, dir.file("taken.xlsx"), true, error)) << error;
    EXPECT_EQ(ReadSheetCells(dir.file("taken.xlsx")).at("B2").value, "64.7");
}

TEST(ExportFile, TheWorkbookNameSaysSessionAndReportAndNeverReplacesAFile)
{
    TempDir dir;
    // The name is built from the text of the path alone, so /data need not exist.
    const std::string name = ExportFileName("/data/SADumpFile.sal", 2, ReportKind::LeqHistory);
    EXPECT_EQ(name, "SADumpFile_Report2_LeqHistory.xlsx");
    EXPECT_EQ(FreeExportPath(dir.path().string(), name), dir.file(name));
    dir.Write(name, "x");
    dir.Write("SADumpFile_Report2_LeqHistory (2).xlsx", "x");
    // The plain name and number 2 are both taken by now, so the search has to go on to 3.
    EXPECT_EQ(FreeExportPath(dir.path().string(), name), dir.file("SADumpFile_Report2_LeqHistory (3).xlsx"));
}

}  // namespace
}  // namespace sonara4
