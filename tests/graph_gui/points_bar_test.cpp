/*
 * Checks that the Points bar's table and combo box follow the graphs as points and graphs come,
 * move and go. Changes are made in `graphs`, and the outcome is read from the bar's table model,
 * which lists the points of the selected graph. SetPointsBarState steers the bar: 1 shows it, 2
 * hides it, 4 holds back updates and 8 lets them through again.
 */
#include <gtest/gtest.h>

#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>

#include "graph/qt/graph_combo_box.h"
#include "graph/qt/points_table_model.h"
#include "graph_gui_fixture.h"

namespace sonara4 {
namespace {

class PointsBarTest : public ::testing::Test, public GraphWindowFixture {
protected:
    // A hidden bar lists no rows, so it is shown before a test body runs.
    PointsBarTest() { window->SetPointsBarState(1); }
    QString Cell(int row, int column) const
    {
        return Bar().Model()->data(Bar().Model()->index(row, column), Qt::DisplayRole).toString();
    }
    int Rows() const { return Bar().Model()->rowCount(); }
};

TEST_F(PointsBarTest, OneGraphIsListedPointByPoint)
{
    graphs.SetAxisFormat("Time", "sec", 0, 1, false);
    graphs.SetAxisFormat("Channel", "dB", 2, 0, false);
    const int g = graphs.AddGraph({0, 0, 255}, "CH1", true);
    for (int i = 0; i < 3; ++i) graphs.AddPoint(g, i, 40.5 + i, true);
    ASSERT_EQ(Bar().Combo()->count(), 1);
    EXPECT_EQ(Bar().SelectedSlot(), g);
    EXPECT_EQ(Bar().Combo()->currentText(), "CH1");
    ASSERT_EQ(Rows(), 3);
    // Column 0 is x with 0 decimals, column 1 is y with 2: the third point is (2, 42.5).
    EXPECT_EQ(Cell(2, 0), "2");
    EXPECT_EQ(Cell(2, 1), "42.50");
    EXPECT_EQ(Bar().Model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Y");
    graphs.AddPoint(g, 0.5, 99, true);  // lands in the middle of the sorted graph
    EXPECT_EQ(Cell(1, 1), "99.00");
    // The point at x = 0 becomes (7, 1) and is sorted in after 0.5, 1 and 2, so it is now row 3,
    // the row removed below.
    graphs.SetPoint(g, 0, 7, 1, true);  // moves to the end
    EXPECT_EQ(Cell(3, 0), "7");
    graphs.RemovePoint(g, 3, true);
    EXPECT_EQ(Rows(), 3);
    graphs.ClearGraph(g, true);
    EXPECT_EQ(Rows(), 0);
}

// A list view keeps a record for every row it holds: a hidden bar lists no rows, and shown
// again it lists the chosen graph as it is now, with its scroll bar ready for the first paint.
TEST_F(PointsBarTest, OnlyABarOnTheScreenListsRows)
{
    const int g = graphs.AddGraph({0, 0, 255}, "CH1", true);
    for (int i = 0; i < 100; ++i) graphs.AddPoint(g, i, 40 + i % 7, true);
    ASSERT_EQ(Rows(), 100);
    window->SetPointsBarState(2);
    EXPECT_EQ(Rows(), 0);
    graphs.AddPoint(g, 500, 50, true);
    // One point added and one removed leave 100 again, so the row count alone could not reveal a
    // stale list; the first and last x, 1 and 500, do.
    graphs.RemovePoint(g, 0, true);
    EXPECT_EQ(Rows(), 0);
    window->SetPointsBarState(1);
    ASSERT_EQ(Rows(), 100);
    EXPECT_EQ(Cell(0, 0).toDouble(), 1.0);
    EXPECT_EQ(Cell(99, 0).toDouble(), 500.0);
    EXPECT_EQ(Bar().List()->model()->rowCount(), 100);
    EXPECT_GT(Bar().List()->verticalScrollBar()->maximum(), 0);
}

TEST_F(PointsBarTest, RemovingGraphsMovesTheSelection)
{
    const int a = graphs.AddGraph({0, 0, 255}, "A", true);
    const int b = graphs.AddGraph({255, 0, 0}, "B", true);
    graphs.AddPoint(a, 1, 1, true);
    for (int i = 0; i < 5; ++i) graphs.AddPoint(b, i, i, true);
    Bar().SelectGraph(b);
    EXPECT_EQ(Rows(), 5);
    // Removing the selected graph hands the selection to the one left, whose single point replaces
    // the five rows.
    graphs.RemoveGraph(b, true);
    EXPECT_EQ(Bar().SelectedSlot(), a);
    EXPECT_EQ(Rows(), 1);
    graphs.RemoveGraph(a, true);
    EXPECT_EQ(Bar().Combo()->count(), 0);
    EXPECT_EQ(Rows(), 0);
}

TEST_F(PointsBarTest, DisabledUpdatesHoldTheListUntilEnabled)
{
    const int g = graphs.AddGraph({0, 0, 255}, "A", true);
    window->SetPointsBarState(4);
    for (int i = 0; i < 10; ++i) graphs.AddPoint(g, i, i, true);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(Bar().UpdatesEnabled());
    // Enabling updates lists all ten points at once, with no further change to the graph needed.
    window->SetPointsBarState(8);
    EXPECT_EQ(Rows(), 10);
}

TEST_F(PointsBarTest, AMillionPointsAreListedWithoutAnItemPerPoint)
{
    const int g = graphs.AddGraph({0, 0, 255}, "walk", false);
    window->SetPointsBarState(4);
    for (int i = 0; i < 1000000; ++i) graphs.AddPoint(g, i, i % 100, false);
    window->SetPointsBarState(8);
    ASSERT_EQ(Rows(), 1000000);
    QTableView& list = *Bar().List();
    list.scrollToBottom();
    // Lets pending layout and paint events run, so that indexAt sees the scrolled view.
    QApplication::processEvents();
    const QModelIndex last = list.indexAt(QPoint(5, list.viewport()->height() - 3));
    EXPECT_EQ(last.row(), 999999) << "the last row is reachable at once";
    // No axis format is set here, so x shows the default three decimals.
    EXPECT_EQ(last.data().toString(), "999999.000");
}

}  // namespace
}  // namespace sonara4
