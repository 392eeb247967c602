// A history too long for Qt's views to take at once: the table on the screen is painted with
// its first rows and takes the rest right after that paint; whatever reads the whole table
// meanwhile (the clipboard copy) reads every row, and a table not on the screen takes every
// row at once.
#include <fstream>
#include <functional>
#include <utility>

#include <QtWidgets/QTreeWidget>

#include "app/command_ids.h"
#include "data/dump_frame.h"
#include "gui/main_frame_fixture.h"
#include "sim/dump_generator.h"

namespace sonara4 {
namespace {

using testing::MainFrameTest;

constexpr int kLevels = 6000;

// Calls onPaint when the widget it watches is about to be painted.
struct PaintWatcher : QObject {
    explicit PaintWatcher(std::function<void()> f) : onPaint(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) onPaint();
        return false;
    }
    std::function<void()> onPaint;
};

struct LongTableTest : MainFrameTest {
    LongTableTest()
    {
        DumpRecipe dump;
        dump.programs = {1};
        dump.historyLength = kLevels;
        dump.historyBlocks = 1;
        openPath = dir.file("long_history.sal");
        std::ofstream(openPath, std::ios::binary) << MakeSessionBytes("SL4420", GenerateDump(dump));
        LoadReport(openPath, 1, kHistoryTable, ParseContext{Revision::New, "SL4420"}, report);
    }
    QTableView* View() const { return frame->View()->ReportTable(); }

    Report report;  // report 1 as the parser reads it
};

TEST_F(LongTableTest, IsPaintedWithItsFirstRowsAndTakesTheRestAfterThatPaint)
{
    ASSERT_GT(report.tableRowCount, kLevels);
    Trigger(ID_FILE_OPEN);
    EXPECT_GT(Table()->rowCount(), 0);
    EXPECT_LT(Table()->rowCount(), report.tableRowCount);

    // The copy, made before the rest has come, holds every level, as one made later does.
    Trigger(ID_COPY_CLIPBOARD_N);
    const QString early = QApplication::clipboard()->text();
    EXPECT_EQ(early.split("\r\n").size(), kLevels + 2);  // a header line, the levels, the end of the last

    ASSERT_TRUE(QTest::qWaitFor([&] { return Table()->rowCount() == report.tableRowCount; }));
    Trigger(ID_COPY_CLIPBOARD_N);
    EXPECT_TRUE(QApplication::clipboard()->text() == early) << "a later copy differs";
    const int last = report.tableRowCount - 1;
    EXPECT_EQ(Table()->CellText(last, 0).toStdString(), Report::LeftCell(report.rows[static_cast<size_t>(last)]));
    // The view knows every row: scrolled to the end, it shows the last one at the bottom.
    View()->scrollToBottom();
    QApplication::processEvents();
    EXPECT_EQ(View()->rowAt(View()->viewport()->height() - 1), last);
}

// The report's first paint has the scroll bars that stay: the table's vertical one, and no
// horizontal one in the table or the header list for columns fitted to the width they had
// before the table's rows came.
TEST_F(LongTableTest, ItsFirstPaintHasTheScrollBarsThatStay)
{
    frame->resize(800, 800);  // narrow enough for the header list's five columns to fill it
    QApplication::processEvents();
    QTreeWidget* headerList = frame->View()->HeaderList();
    struct Seen {
        bool painted = false, tableVertical = false, tableHorizontal = false, headerHorizontal = false;
        int columns = 0, viewport = 0;
    } first;
    PaintWatcher watcher([&] {
        if (first.painted || Table()->rowCount() == 0) return;
        first = {true, View()->verticalScrollBar()->isVisible(), View()->horizontalScrollBar()->isVisible(),
                 headerList->horizontalScrollBar()->isVisible(), View()->horizontalHeader()->length(),
                 View()->viewport()->width()};
    });
    View()->viewport()->installEventFilter(&watcher);
    Trigger(ID_FILE_OPEN);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.painted; }));
    EXPECT_TRUE(first.tableVertical);
    EXPECT_FALSE(first.tableHorizontal);
    EXPECT_FALSE(first.headerHorizontal);
    EXPECT_LE(first.columns, first.viewport);
    // Nor does one come when the rest of the rows do.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Table()->rowCount() == report.tableRowCount; }));
    QApplication::processEvents();
    EXPECT_FALSE(View()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(headerList->horizontalScrollBar()->isVisible());
}

TEST_F(LongTableTest, ATableNotOnTheScreenTakesEveryRowAtOnce)
{
    frame->hide();
    Trigger(ID_FILE_OPEN);
    EXPECT_EQ(Table()->rowCount(), report.tableRowCount);
}

}  // namespace
}  // namespace sonara4
