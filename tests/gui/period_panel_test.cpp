// The period panel beside the history graph, with real widgets: a period chosen on the graph
// or typed, its numbers against the calculator, excluded periods with undo and redo, the
// marks file beside the session, and the numbers copied, exported and tabled by hour.
#include <QtGui/QAction>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

#include <cstdio>

#include "analysis/period_numbers.h"
#include "data/marks_file.h"
#include "graph/qt/graph_panel.h"
#include "graph/qt/graph_window.h"
#include "graph/graph_wnd.h"
#include "gui/dialogs/hours_table_dialog.h"
#include "gui/language_menu.h"
#include "gui/period_analysis.h"
#include "gui/period_panel.h"
#include "gui/program_translations.h"
#include "main_frame_fixture.h"

namespace sonara4::testing {
namespace {

struct PeriodPanelTest : MainFrameTest {
    PeriodAnalysis& Periods() { return *frame->Periods(); }
    PeriodPanel* Panel() { return frame->PeriodDock()->findChild<PeriodPanel*>(); }
    CReportView* View() { return frame->View(); }
    void ShowHistory()
    {
        Open();
        ClickRow(3);  // section 2, the Leq history
        ASSERT_TRUE(Periods().HasHistory());
    }
    // The panel's text for a quantity (row label) in a column (0 the period, 2 the whole report).
    QString Cell(const QString& label, int column)
    {
        QTableWidget* table = Panel()->NumbersTable();
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->verticalHeaderItem(r)->text() == label) return table->item(r, column)->text();
        ADD_FAILURE() << label.toStdString();
        return {};
    }
    static QString Db(const std::optional<double>& value)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", value.value_or(0.0));
        return value ? QString::fromLatin1(text) : QStringLiteral("-");
    }
    std::vector<ExcludedPeriodMark> MarksOnDisk(const std::string& session)
    {
        const MarksReadResult read = ReadMarksFile(MarksFilePath(session));
        const ReportMarksMatch match = MarksOfReport(read.marks, 2, frame->CurrentReport().history);
        return match.marks ? match.marks->exclusions : std::vector<ExcludedPeriodMark>{};
    }
};

// The dock is made with the first history graph, not at start-up; made after a change of
// language, it speaks the language chosen.
TEST_F(PeriodPanelTest, TheDockIsMadeWithTheFirstHistoryGraphInTheLanguageChosenBefore)
{
    ProgramTranslations translations;
    frame->SetTranslations(&translations);
    ShowHistory();
    EXPECT_EQ(frame->findChild<QDockWidget*>(QStringLiteral("periodDock")), nullptr);
    frame->LanguageChoice()->ActionOf(UiLanguage::Italian)->trigger();
    Trigger(ID_HISTORY_GRAPH);
    auto* dock = frame->findChild<QDockWidget*>(QStringLiteral("periodDock"));
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Periodo"));
    EXPECT_EQ(Panel()->findChild<QPushButton*>(QStringLiteral("setPeriod"))->text(), QStringLiteral("Imposta periodo"));
    EXPECT_GT(Panel()->NumbersTable()->rowCount(), 0);  // brought up to date when first shown
    frame->LanguageChoice()->ActionOf(UiLanguage::English)->trigger();
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Period"));
}

TEST_F(PeriodPanelTest, ShiftDragChoosesThePeriodAndThePanelShowsTheCalculatorsNumbers)
{
    ShowHistory();
    EXPECT_FALSE(frame->PeriodDock()->isVisible());  // beside the graph, not beside the table
    Trigger(ID_HISTORY_GRAPH);
    EXPECT_TRUE(frame->PeriodDock()->isVisible());
    frame->UpdateCommandUI();
    Trigger(ID_HISTORY_TABLE);
    EXPECT_FALSE(frame->PeriodDock()->isVisible());
    frame->UpdateCommandUI();
    Trigger(ID_HISTORY_GRAPH);
    ASSERT_TRUE(frame->PeriodDock()->isVisible());
    CGraphPanel* graph = View()->GraphWnd()->Panel();
    const AxisRanges ranges = View()->GraphModel()->Ranges();
    const int y = graph->height() / 2;
    QTest::mousePress(graph, Qt::LeftButton, Qt::ShiftModifier, QPoint(graph->width() / 10, y));
    QTest::mouseMove(graph, QPoint(graph->width() / 3, y));
    QTest::mouseRelease(graph, Qt::LeftButton, Qt::ShiftModifier, QPoint(graph->width() / 2, y));

    // The band covers whole level slots between the pointer's ends; the view did not pan.
    const double step = frame->CurrentReport().history.StepSeconds();
    const TimePeriod period = Periods().Period();
    EXPECT_NEAR(period.from, std::round(graph->XScale().ToValue(graph->width() / 10) / step) * step, 1e-9);
    EXPECT_NEAR(period.to, std::round(graph->XScale().ToValue(graph->width() / 2) / step) * step, 1e-9);
    EXPECT_LT(period.to, Periods().Whole().to);
    EXPECT_EQ(View()->GraphModel()->Ranges().xFrom, ranges.xFrom);
    ASSERT_EQ(graph->PeriodBands().size(), 1u);
    EXPECT_FALSE(graph->PeriodBands()[0].hatched);
    EXPECT_EQ(graph->PeriodBands()[0].xFrom, period.from);

    PeriodCalculator calculator(frame->CurrentReport().history);
    const PeriodNumbers expected = calculator.Numbers(period, {});
    const PeriodNumbers whole = calculator.Numbers(calculator.Index().Whole(), {});
    EXPECT_EQ(Cell("Levels", 0), QString::number(expected.levels));
    EXPECT_EQ(Cell("Leq (dB)", 0), Db(expected.leq));
    EXPECT_EQ(Cell("L90 (dB)", 0), Db(expected.l90));
    EXPECT_EQ(Cell("Leq (dB)", 2), Db(whole.leq));
    EXPECT_NE(expected.levels, whole.levels);

    // Ctrl+drag pans instead, and leaves the period as it is.
    QTest::mousePress(graph, Qt::LeftButton, Qt::ControlModifier, QPoint(graph->width() / 2, y));
    QTest::mouseRelease(graph, Qt::LeftButton, Qt::ControlModifier, QPoint(graph->width() / 4, y));
    EXPECT_GT(View()->GraphModel()->Ranges().xFrom, ranges.xFrom);
    EXPECT_EQ(Periods().Period().from, period.from);
    EXPECT_EQ(Periods().Period().to, period.to);

    // Typed times: the clock time of day and seconds; a text that is no time is told.
    Panel()->FromField()->setText("10:30:02");
    Panel()->ToField()->setText("6s");
    QTest::keyClick(Panel()->ToField(), Qt::Key_Return);
    EXPECT_EQ(Periods().Period().from, 2.0);
    EXPECT_EQ(Periods().Period().to, 6.0);
    EXPECT_EQ(Cell("Leq (dB)", 0), Db(calculator.Numbers({2.0, 6.0}, {}).leq));
    Panel()->FromField()->setText("soon");
    QTest::keyClick(Panel()->FromField(), Qt::Key_Return);
    EXPECT_EQ(Periods().Period().from, 2.0);
    EXPECT_FALSE(Panel()->findChild<QLabel*>("periodProblem")->isHidden());

    // Another kind of report: no panel.
    ClickRow(6);
    EXPECT_FALSE(Periods().HasHistory());
    EXPECT_FALSE(frame->PeriodDock()->isVisible());
}

TEST_F(PeriodPanelTest, ExclusionsAreMarkedRenamedAndRemovedWithUndoAndKeptInTheMarksFile)
{
    ShowHistory();
    Trigger(ID_HISTORY_GRAPH);
    const std::string session = frame->Document().SessionFile();
    Periods().SetPeriod({2.0, 5.0});
    QTest::mouseClick(Panel()->ExcludeButton(), Qt::LeftButton);
    ASSERT_EQ(Periods().Exclusions().size(), 1u);
    EXPECT_EQ(MarksOnDisk(session).size(), 1u);

    // Hatched on the graph, left out of the numbers, shown with and without.
    CGraphPanel* graph = View()->GraphWnd()->Panel();
    ASSERT_FALSE(graph->PeriodBands().empty());
    EXPECT_TRUE(graph->PeriodBands()[0].hatched);
    PeriodCalculator calculator(frame->CurrentReport().history);
    const TimePeriod whole = calculator.Index().Whole();
    EXPECT_EQ(Cell("Leq (dB)", 2), Db(calculator.Numbers(whole, {{2.0, 5.0}}).leq));
    EXPECT_EQ(Cell("Levels", 0), "0");
    EXPECT_EQ(Cell("Levels", 1), QString::number(calculator.Numbers({2.0, 5.0}, {}).levels));

    // Renamed in the list.
    Panel()->ExclusionList()->item(0)->setText("lorry");
    EXPECT_EQ(Periods().Exclusions()[0].name, "lorry");
    EXPECT_EQ(MarksOnDisk(session)[0].name, "lorry");

    // Ctrl+Z undoes the rename, then the mark; Ctrl+Shift+Z does them again (no other
    // command holds these keys).
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Periods().Exclusions()[0].name, "excluded 1");
    QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Periods().Exclusions().empty());
    EXPECT_TRUE(MarksOnDisk(session).empty());
    EXPECT_TRUE(graph->PeriodBands().empty() || !graph->PeriodBands()[0].hatched);
    QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(Periods().Exclusions().size(), 1u);
    EXPECT_EQ(MarksOnDisk(session)[0].name, "lorry");

    // Removed, and back with undo.
    Panel()->ExclusionList()->setCurrentRow(0);
    QTest::mouseClick(Panel()->RemoveButton(), Qt::LeftButton);
    EXPECT_TRUE(Periods().Exclusions().empty());
    Periods().UndoAction()->trigger();
    ASSERT_EQ(Periods().Exclusions().size(), 1u);
    EXPECT_EQ(Periods().Exclusions()[0].name, "lorry");
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(PeriodPanelTest, MarksGoWithSaveAsAndMarksForOtherDataAreSetAside)
{
    ShowHistory();
    Periods().SetPeriod({2.0, 5.0});
    Periods().ExcludePeriod();
    Periods().RenameExclusion(0, "dog");

    savePath = dir.file("copy.sal");
    Trigger(ID_FILE_SAVE_AS);
    ASSERT_EQ(frame->Document().SessionFile(), savePath);
    EXPECT_EQ(MarksOnDisk(savePath).at(0).name, "dog");
    frame->OpenFile(savePath);
    ClickRow(3);
    ASSERT_EQ(Periods().Exclusions().size(), 1u);
    EXPECT_EQ(Periods().Exclusions()[0].name, "dog");
    EXPECT_TRUE(prompts.messages.empty());

    // Marks made for a report of other content (a new download under the same name).
    dir.Write("five_sections_mixed.sal.marks", R"({"format": "sonara4 marks", "version": 1, "reports": [
        {"section": 2, "first_block_start": "2024/05/12 10:30:00", "levels": 99,
         "exclusions": [{"name": "old", "from_s": 1, "to_s": 3}]}]})");
    const std::string marksBefore = ReadBytes(dir.file("five_sections_mixed.sal.marks"));
    frame->OpenFile(dir.file("five_sections_mixed.sal"));
    ClickRow(3);
    EXPECT_TRUE(Periods().Exclusions().empty());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].find("do not match its data"), std::string::npos) << prompts.messages[0];
    Trigger(ID_HISTORY_GRAPH);  // the panel stands beside the history graph
    EXPECT_NE(Panel()->findChild<QLabel*>("periodNotes")->text().indexOf("set aside"), -1);
    EXPECT_EQ(ReadBytes(dir.file("five_sections_mixed.sal.marks")), marksBefore);
}

TEST_F(PeriodPanelTest, NumbersAreCopiedExportedAndTabledByHour)
{
    ShowHistory();
    Trigger(ID_HISTORY_GRAPH);
    Periods().SetPeriod({0.0, 6.0});
    QTest::mouseClick(Panel()->findChild<QPushButton*>("copyNumbers"), Qt::LeftButton);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("\tPeriod\tAll levels\tWhole report\n")) << copied.toStdString();
    EXPECT_NE(copied.indexOf("\nLeq (dB)\t" + Cell("Leq (dB)", 0) + "\t"), -1) << copied.toStdString();

    const std::string csv = dir.file("period.csv");
    Periods().SetCsvFileChooser([&] { return csv; });
    QTest::mouseClick(Panel()->findChild<QPushButton*>("exportNumbers"), Qt::LeftButton);
    const std::string text = ReadBytes(csv);
    EXPECT_EQ(text.rfind("period,from,to,duration_s,", 0), 0u) << text;
    EXPECT_NE(text.find("\nwhole,2024/05/12 10:30:00,2024/05/12 10:30:06,"), std::string::npos) << text;
    EXPECT_NE(text.find("\nhour,"), std::string::npos) << text;
    EXPECT_NE(text.find("\nlden,"), std::string::npos) << text;

    QTest::mouseClick(Panel()->findChild<QPushButton*>("hourlyTable"), Qt::LeftButton);
    auto* dialog = Panel()->findChild<HoursTableDialog*>();
    ASSERT_NE(dialog, nullptr);
    QTableWidget* table = dialog->Table();
    // One clock hour, the day, evening and night, and Lden.
    ASSERT_EQ(table->rowCount(), 5);
    EXPECT_EQ(table->item(0, 0)->text(), "Hour");
    EXPECT_EQ(table->item(1, 0)->text(), "Day 07-19");
    EXPECT_EQ(table->item(4, 0)->text(), "Lden");
    dialog->close();
}

}  // namespace
}  // namespace sonara4::testing
