// The desktop "Export to Excel" command on real widgets (offscreen): the interval dialog,
// the wait box, the workbook name, and what the user is told.
#include "export/qt/spreadsheet_export_command.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>

#include "export/qt/export_interval_dialog.h"
#include "export/qt/export_wait_box.h"
#include "data/report_dumps.h"
#include "export/xlsx_sheet_reader.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::ReadSheetCells;
using testing::TempDir;

Report History(int values)
{
    std::vector<std::string> body{"12 MAY 24 @ 10:30:00"};
    for (int i = 0; i < values; ++i) body.push_back("   " + std::to_string(40 + i % 50) + ".5");
    return testing::LeqRecord(body, kHistoryTable);
}

struct Told {
    std::vector<std::string> messages;
    std::vector<std::string> opened;
};

void Record(SpreadsheetExportCommand& command, Told& told, bool opens)
{
    command.m_showMessage = [&told](QWidget*, const std::string& m, bool) { told.messages.push_back(m); };
    command.m_openFile = [&told, opens](const std::string& path) {
        told.opened.push_back(path);
        return opens;
    };
}

TEST(ExportIntervalDialog, ListsTheIntervalsAndEnablesOkOnASelection)
{
    ExportIntervalDialog dialog(nullptr, 75123);
    EXPECT_EQ(dialog.windowTitle(), "Select interval to Export");
    ASSERT_EQ(dialog.List()->topLevelItemCount(), 3);
    EXPECT_EQ(dialog.List()->headerItem()->text(1), "Interval Start Date-Time");
    EXPECT_EQ(dialog.List()->topLevelItem(2)->text(0), "Interval  3");
    EXPECT_EQ(dialog.List()->topLevelItem(2)->text(1), "Data from 60000 to 75123 ");
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    EXPECT_FALSE(dialog.Range().has_value());
    dialog.List()->topLevelItem(2)->setSelected(true);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    EXPECT_EQ(dialog.Range()->start, 60000);
    EXPECT_EQ(dialog.Range()->end, 75123);
}

TEST(SpreadsheetExportCommand, WritesANamedWorkbookShowsTheWaitBoxAndOpensIt)
{
    TempDir dir;
    const auto rows = History(12);
    SpreadsheetExportCommand command;
    Told told;
    Record(command, told, true);
    const auto path = command.Export(nullptr, {&rows, "/data/Hall.sal", 2, dir.path().string()});
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, dir.file("Hall_Report2_LeqHistory.xlsx"));
    EXPECT_EQ(told.opened, std::vector<std::string>{*path});
    EXPECT_TRUE(told.messages.empty());
    EXPECT_EQ(ReadSheetCells(*path).size(), 24u);
    ASSERT_NE(command.WaitBox(), nullptr);
    EXPECT_TRUE(command.WaitBox()->isVisible());
    EXPECT_EQ(command.WaitBox()->windowTitle(), "Export to excel");

    // A second export never replaces the first workbook; without a program to open it
    // the user is told where it is.
    Told second;
    Record(command, second, false);
    const auto again = command.Export(nullptr, {&rows, "/data/Hall.sal", 2, dir.path().string()});
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, dir.file("Hall_Report2_LeqHistory (2).xlsx"));
    ASSERT_EQ(second.messages.size(), 1u);
    EXPECT_NE(second.messages[0].find(*again), std::string::npos);
}

TEST(SpreadsheetExportCommand, MoreThanTheLimitAsksForAnIntervalThroughTheRealDialog)
{
    TempDir dir;
    const auto rows = History(30001);
    SpreadsheetExportCommand command;
    Told told;
    Record(command, told, true);
    QTimer::singleShot(0, [] {
        auto* d = dynamic_cast<ExportIntervalDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->List()->topLevelItem(1)->setSelected(true);
        d->OkButton()->click();
    });
    const auto path = command.Export(nullptr, {&rows, "S.sal", 1, dir.path().string()});
    ASSERT_TRUE(path.has_value());
    ASSERT_EQ(told.messages.size(), 1u);
    EXPECT_EQ(told.messages[0], "Excel process max 30000 datas.\nPlease select an interval to export");
    EXPECT_EQ(ReadSheetCells(*path).size(), 2u * 2u);  // rows 30000 and 30001 of the table

    command.m_chooseInterval = [](QWidget*, int) { return std::optional<RowRange>(); };
    EXPECT_FALSE(command.Export(nullptr, {&rows, "T.sal", 1, dir.path().string()}).has_value());
    EXPECT_FALSE(std::filesystem::exists(dir.file("T_Report1_LeqHistory.xlsx")));
}

TEST(SpreadsheetExportCommand, AFolderThatCannotBeWrittenIsToldAndSingleDataIsNotExported)
{
    const auto rows = History(3);
    SpreadsheetExportCommand command;
    Told told;
    Record(command, told, true);
    EXPECT_FALSE(command.Export(nullptr, {&rows, "S.sal", 1, "/sys"}).has_value());
    ASSERT_EQ(told.messages.size(), 1u);
    EXPECT_NE(told.messages[0].find("permission denied"), std::string::npos);
    EXPECT_TRUE(told.opened.empty());
    const Report single = testing::LoadDump(
        "Section: 1\nProgram: 0  SINGLE DATA RECORD\n12 MAY 24 @ 10:22:05\nGAIN 20\nMEMORY UNIT 3\nSPL A FAST 78.4 dB\n",
        testing::kNew4420);
    EXPECT_FALSE(command.Export(nullptr, {&single, "S.sal", 1, "/tmp"}).has_value());

    // A history without a level: the user is told, and nothing is written.
    TempDir dir;
    Told empty;
    Record(command, empty, true);
    const Report noLevels = testing::LeqRecord({"12 MAY 24 @ 10:30:00", "   nan"}, kHistoryTable);
    EXPECT_FALSE(command.Export(nullptr, {&noLevels, "S.sal", 1, dir.path().string()}).has_value());
    EXPECT_EQ(empty.messages, std::vector<std::string>{"The report holds no values to export."});
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace sonara4
