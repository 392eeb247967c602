// The desktop "Export to Excel" command on real widgets (offscreen): the interval dialog,
// the save dialog's proposal and remembered folder, the wait box, and what the user is
// told when nothing opens the workbook.
#include "export/qt/spreadsheet_export_command.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>

#include "export/export_folder_setting.h"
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

// What the command asked and said; the save dialog answers savePath (the proposal when
// empty), the opener fails with openFailure unless it is empty, questions get answer.
struct Told {
    std::vector<std::string> messages;
    std::vector<std::string> proposed;
    std::vector<std::string> opened;
    std::vector<std::string> questions;
    std::string savePath;
    bool cancel = false;
    std::string openFailure;
    bool answer = true;
};

void Record(SpreadsheetExportCommand& command, Told& told)
{
    command.m_showMessage = [&told](QWidget*, const std::string& m, bool) { told.messages.push_back(m); };
    command.m_chooseSavePath = [&told](QWidget*, const std::string& proposed) {
        told.proposed.push_back(proposed);
        return told.cancel ? std::string() : told.savePath.empty() ? proposed : told.savePath;
    };
    command.m_open = [&told](const std::string& path, QWidget*, SpreadsheetExportCommand::Failed failed) {
        told.opened.push_back(path);
        if (!told.openFailure.empty()) failed(told.openFailure);
    };
    command.m_askYesNo = [&told](QWidget*, const std::string& q) {
        told.questions.push_back(q);
        return told.answer;
    };
}

// A command whose dialog steps are recorded in told, writing for the working folder work.
class SpreadsheetExport : public ::testing::Test {
protected:
    void SetUp() override { Record(command, told); }
    TempDir work;
    SpreadsheetExportCommand command;
    Told told;
};

SpreadsheetExportRequest Request(const Report& report, const TempDir& work, const std::string& session = "/data/Hall.sal")
{
    return {&report, session, 2, work.dir(), work.file("Sonara4.ini")};
}

TEST(ExportIntervalDialog, ListsTheIntervalsInLevelsAndEnablesOkOnASelection)
{
    const Report report = History(75122);  // 75123 table rows with the block start
    ExportIntervalDialog dialog(nullptr, report);
    EXPECT_EQ(dialog.windowTitle(), "Select interval to Export");
    ASSERT_EQ(dialog.List()->topLevelItemCount(), 3);
    EXPECT_EQ(dialog.List()->headerItem()->text(1), "Levels");
    EXPECT_EQ(dialog.List()->topLevelItem(0)->text(1), "Levels 1 to 29999 of 75122");
    EXPECT_EQ(dialog.List()->topLevelItem(2)->text(0), "Interval  3");
    EXPECT_EQ(dialog.List()->topLevelItem(2)->text(1), "Levels 60000 to 75122 of 75122");
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    EXPECT_FALSE(dialog.Range().has_value());
    dialog.List()->topLevelItem(2)->setSelected(true);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    EXPECT_EQ(dialog.Range()->start, 60000);
    EXPECT_EQ(dialog.Range()->end, 75123);
}

TEST_F(SpreadsheetExport, AsksWhereToSaveProposingTheNameAndRemembersTheFolder)
{
    TempDir elsewhere;
    const auto rows = History(12);

    // Cancel in the save dialog writes nothing.
    told.cancel = true;
    EXPECT_FALSE(command.Export(nullptr, Request(rows, work)).has_value());
    EXPECT_EQ(told.proposed, std::vector<std::string>{work.file("Hall_Report2_LeqHistory.xlsx")});
    EXPECT_TRUE(std::filesystem::is_empty(work.path()));
    EXPECT_TRUE(told.opened.empty());

    // Saved elsewhere: written there, opened, and that folder is proposed next time.
    told.cancel = false;
    told.savePath = elsewhere.file("mine.xlsx");
    const auto path = command.Export(nullptr, Request(rows, work));
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, elsewhere.file("mine.xlsx"));
    EXPECT_EQ(told.opened, std::vector<std::string>{*path});
    EXPECT_TRUE(told.messages.empty());
    EXPECT_EQ(ReadSheetCells(*path).size(), 2u + 24u);  // the header row, then 12 levels with their times
    ASSERT_NE(command.WaitBox(), nullptr);
    EXPECT_TRUE(command.WaitBox()->isVisible());
    EXPECT_EQ(command.WaitBox()->windowTitle(), "Export to excel");
    EXPECT_EQ(ReadExportFolder(work.file("Sonara4.ini")), elsewhere.path().string());

    told.savePath.clear();
    const auto again = command.Export(nullptr, Request(rows, work, "/data/Other.sal"));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, elsewhere.file("Other_Report2_LeqHistory.xlsx"));

    // A name taken is not proposed; a file the user chose to replace is replaced.
    told.savePath.clear();
    command.Export(nullptr, Request(rows, work, "/data/Other.sal"));
    EXPECT_EQ(told.proposed.back(), elsewhere.file("Other_Report2_LeqHistory (2).xlsx"));
    elsewhere.Write("old.xlsx", "old");
    told.savePath = elsewhere.file("old.xlsx");
    ASSERT_TRUE(command.Export(nullptr, Request(rows, work)).has_value());
    EXPECT_EQ(ReadSheetCells(elsewhere.file("old.xlsx")).at("B2").value, "40.5");

    // A remembered folder that is gone: the working folder is proposed again.
    std::filesystem::remove_all(elsewhere.path());
    told.cancel = true;
    command.Export(nullptr, Request(rows, work));
    EXPECT_EQ(told.proposed.back(), work.file("Hall_Report2_LeqHistory.xlsx"));
}

TEST_F(SpreadsheetExport, NothingToOpenTheWorkbookSaysSoAndOffersItsFolder)
{
    const auto rows = History(3);
    told.openFailure = "no program is installed to open it";
    const auto path = command.Export(nullptr, Request(rows, work));
    ASSERT_TRUE(path.has_value());
    ASSERT_EQ(told.questions.size(), 1u);
    EXPECT_NE(told.questions[0].find(*path), std::string::npos) << told.questions[0];
    EXPECT_NE(told.questions[0].find("no program is installed to open it"), std::string::npos) << told.questions[0];
    EXPECT_NE(told.questions[0].find("Show the folder"), std::string::npos) << told.questions[0];
    // Yes: the folder is opened; that fails too, and the user is told where it is.
    EXPECT_EQ(told.opened, (std::vector<std::string>{*path, work.path().string()}));
    ASSERT_EQ(told.messages.size(), 1u);
    EXPECT_NE(told.messages[0].find(work.path().string()), std::string::npos) << told.messages[0];

    // No: nothing more is opened or said.
    Told declined;
    Record(command, declined);
    declined.openFailure = "x";
    declined.answer = false;
    ASSERT_TRUE(command.Export(nullptr, Request(rows, work)).has_value());
    EXPECT_EQ(declined.opened.size(), 1u);
    EXPECT_TRUE(declined.messages.empty());
}

TEST_F(SpreadsheetExport, MoreThanTheLimitAsksForAnIntervalThroughTheRealDialog)
{
    const auto rows = History(30001);
    QTimer::singleShot(0, [] {
        auto* d = dynamic_cast<ExportIntervalDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->List()->topLevelItem(1)->setSelected(true);
        d->OkButton()->click();
    });
    const auto path = command.Export(nullptr, Request(rows, work));
    ASSERT_TRUE(path.has_value());
    ASSERT_EQ(told.messages.size(), 1u);
    EXPECT_EQ(told.messages[0], "A workbook takes at most 30000 levels at a time; choose the range to export.");
    EXPECT_EQ(ReadSheetCells(*path).size(), 2u + 2u * 2u);  // the header, rows 30000 and 30001 of the table

    // Cancel in the interval dialog: no save dialog, nothing written.
    command.m_chooseInterval = [](QWidget*, const Report&) { return std::optional<RowRange>(); };
    const std::size_t asked = told.proposed.size();
    EXPECT_FALSE(command.Export(nullptr, Request(rows, work, "T.sal")).has_value());
    EXPECT_EQ(told.proposed.size(), asked);
    EXPECT_FALSE(std::filesystem::exists(work.file("T_Report2_LeqHistory.xlsx")));
}

TEST_F(SpreadsheetExport, AFolderThatCannotBeWrittenIsToldAndSingleDataIsNotExported)
{
    const auto rows = History(3);
    told.savePath = "/sys/S.xlsx";
    EXPECT_FALSE(command.Export(nullptr, Request(rows, work)).has_value());
    ASSERT_EQ(told.messages.size(), 1u);
    EXPECT_NE(told.messages[0].find("permission denied"), std::string::npos);
    EXPECT_TRUE(told.opened.empty());
    EXPECT_FALSE(std::filesystem::exists(work.file("Sonara4.ini")));  // a failed export is not remembered
    const Report single = testing::LoadDump(
        "Section: 1\nProgram: 0  SINGLE DATA RECORD\n12 MAY 24 @ 10:22:05\nGAIN 20\nMEMORY UNIT 3\nSPL A FAST 78.4 dB\n",
        testing::kNew4420);
    EXPECT_FALSE(command.Export(nullptr, Request(single, work)).has_value());

    // A history without a level: the user is told, and nothing is written.
    Told empty;
    Record(command, empty);
    const Report noLevels = testing::LeqRecord({"12 MAY 24 @ 10:30:00", "   nan"}, kHistoryTable);
    EXPECT_FALSE(command.Export(nullptr, Request(noLevels, work)).has_value());
    EXPECT_EQ(empty.messages, std::vector<std::string>{"The report holds no values to export."});
    EXPECT_TRUE(empty.proposed.empty());
    EXPECT_TRUE(std::filesystem::is_empty(work.path()));
}

}  // namespace
}  // namespace sonara4
