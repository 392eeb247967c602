/*
 * Drives the graph window with model calls, mouse and key events and menu commands, and compares
 * the outcome with worked numbers. The tests change `graphs` or send input to the panel, then read
 * the result back from the axis ranges, the rulers, the panel's render count or its back buffer.
 * Pixel positions rest on a plot of 400 x 300 pixels: with the range AddLine sets, one unit is 4
 * pixels in x and 3 pixels in y, and y grows upwards from pixel row 300.
 */
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>

#include "graph/graph_commands.h"
#include "graph/qt/graph_container.h"
#include "graph/qt/graph_ruler.h"
#include "graph_gui_fixture.h"

namespace sonara4 {
namespace {

// A mouse move as the window system delivers it (QTest::mouseMove only moves the cursor).
void Move(QWidget& w, QPoint at, Qt::MouseButtons buttons = Qt::NoButton, Qt::KeyboardModifiers mods = {})
{
    // A move has no button that caused it, so that argument stays NoButton; the buttons held down
    // go in the next one. sendEvent delivers at once, so the panel has handled the move when this
    // returns.
    QMouseEvent move(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, buttons, mods);
    QApplication::sendEvent(&w, &move);
}

class GraphWindowTest : public ::testing::Test, public GraphWindowFixture {
protected:
    // An untitled line: the window names no line in a legend strip, so the plot keeps the
    // 400 x 300 pixels the positions below are worked out for.
    int AddLine(int points)
    {
        const int g = graphs.AddGraph({0, 0, 255}, "", false);
        // The y values run 50, 51, 52, 53, 54 and start again, so point 19 is (19, 54). Tests that
        // fit the page rely on this low of 50 and high of 54.
        for (int i = 0; i < points; ++i) graphs.AddPoint(g, i, 50 + i % 5, false);
        graphs.SetAxisRange(0, 100, 0, 100, true);
        return g;
    }
    QRgb BufferPixel(int x, int y) const { return Panel().BackBuffer().pixel(x, y); }
};

TEST_F(GraphWindowTest, RulersFrameThePlotAtTheirPhysicalThickness)
{
    CGraphContainer& container = *window->Frame()->Container();
    EXPECT_EQ(container.VRuler()->width(), 16) << "1/6 inch at 96 pixels per inch";
    EXPECT_EQ(container.HRuler()->height(), 16);
    EXPECT_EQ(Panel().geometry(), QRect(16, 16, container.width() - 16, container.height() - 16));
    EXPECT_FALSE(Bar().isVisible()) << "the Points bar starts hidden";
    graphs.SetAxisFormat("Time", "sec", 0, 1, true);
    EXPECT_EQ(container.HRuler()->Caption(), "sec");
    EXPECT_EQ(container.HRuler()->toolTip().toStdString(), "Time, sec");
    graphs.SetAxisRange(0, 1000, 40, 100, true);
    EXPECT_EQ(container.HRuler()->RangeTo(), 1000);
    EXPECT_EQ(container.VRuler()->RangeFrom(), 40);
}

TEST_F(GraphWindowTest, APointAtTheEndDrawsOnlyItsSegment)
{
    graphs.SetGraphFlags(GF_AUTORANGE, false);
    const int g = AddLine(20);
    Panel().repaint();
    // Counted after the repaint, so that drawing still due from the setup is not mistaken for a
    // render caused by the new point.
    const int renders = Panel().RenderCount();
    // (50, 90): pixel x = 200, y = 300 - 270 = 30; its neighbour (19, 54) sits at (76, 138).
    graphs.AddPoint(g, 50, 90, true);
    EXPECT_EQ(Panel().RenderCount(), renders) << "no full render for a point at the end";
    EXPECT_EQ(BufferPixel(200, 30), qRgb(0, 0, 255));
    // Halfway between (76, 138) and (200, 30): x = (76 + 200) / 2 = 138, y = (138 + 30) / 2 = 84.
    EXPECT_EQ(BufferPixel(138, 84), qRgb(0, 0, 255)) << "a pixel on the new segment";
    graphs.AddPoint(g, 10.5, 90, true);  // in the middle: the whole plot is rendered
    EXPECT_EQ(Panel().RenderCount(), renders + 1);
}

// A point added at the end after a break is drawn on its own, as the full render draws it:
// a dot, and no line back over the pause to the point before it.
TEST_F(GraphWindowTest, APointAfterABreakDrawsNoLineBack)
{
    graphs.SetGraphFlags(GF_AUTORANGE, false);
    const int g = AddLine(20);
    Panel().repaint();
    const int renders = Panel().RenderCount();
    graphs.AddBreak(g, 30, true);
    EXPECT_EQ(Panel().RenderCount(), renders) << "a break after the last point cuts no drawn line";
    // (50, 90) at pixel (200, 30); the line back to (19, 54) would pass (138, 84).
    graphs.AddPoint(g, 50, 90, true);
    EXPECT_EQ(Panel().RenderCount(), renders) << "no full render for a point at the end";
    EXPECT_EQ(BufferPixel(200, 30), qRgb(0, 0, 255)) << "the new point";
    EXPECT_EQ(BufferPixel(138, 84), qRgb(255, 255, 255)) << "no line over the pause";
    // A deep copy, because Refresh draws the back buffer anew and the incremental picture must
    // survive for the comparison.
    const QImage incremental = Panel().BackBuffer().copy();
    Panel().Refresh();
    EXPECT_EQ(Panel().BackBuffer(), incremental) << "the same picture as a full render";
    // A break added inside the drawn line has the plot drawn again without that line.
    graphs.AddBreak(g, 10.5, true);
    // One render is the Refresh above; the other comes from this break, which falls between the
    // points at x = 10 and x = 11 and so removes a segment already on the plot.
    EXPECT_EQ(Panel().RenderCount(), renders + 2);
}

TEST_F(GraphWindowTest, AFirstPointFarOutsideWidensTheRangesAndRenders)
{
    const int g = graphs.AddGraph({255, 0, 0}, "", false);
    Panel().repaint();
    const int renders = Panel().RenderCount();
    graphs.AddPoint(g, 500, -20, true);
    // The sides the point exceeds go a tenth beyond it: 500 + 50 = 550 and -20 - 2 = -22. The
    // other two sides stay at 0 and 10.
    EXPECT_EQ(graphs.Ranges(), (AxisRanges{0, 550, -22, 10}));
    EXPECT_EQ(Panel().RenderCount(), renders + 1);
    EXPECT_EQ(window->Frame()->Container()->HRuler()->RangeTo(), 550);
}

TEST_F(GraphWindowTest, ShiftDragPansWithThePointer)
{
    AddLine(10);
    QTest::mousePress(&Panel(), Qt::LeftButton, Qt::ShiftModifier, QPoint(200, 150));
    Move(Panel(), QPoint(240, 120), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(graphs.Ranges().xFrom, -10) << "the drawing follows during the drag";
    // No move event is sent for this last stretch, so the final ranges also depend on the release
    // position, not just on the last move at (240, 120).
    QTest::mouseRelease(&Panel(), Qt::LeftButton, Qt::ShiftModifier, QPoint(280, 90));
    // 80 pixels right is 20 in x, 60 pixels up is 20 in y: the data moves with the pointer.
    const AxisRanges& r = graphs.Ranges();
    EXPECT_DOUBLE_EQ(r.xFrom, -20);
    EXPECT_DOUBLE_EQ(r.xTo, 80);
    EXPECT_DOUBLE_EQ(r.yFrom, -20);
    EXPECT_DOUBLE_EQ(r.yTo, 80);
    EXPECT_FALSE(Panel().IsPanning());
}

TEST_F(GraphWindowTest, BandZoomClickOnePixelAndApply)
{
    AddLine(10);
    QTest::mouseClick(&Panel(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_FALSE(Panel().IsZoomRectActive()) << "a click opens no band";
    QTest::mousePress(&Panel(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    Move(Panel(), QPoint(150, 101), Qt::LeftButton);
    EXPECT_TRUE(Panel().IsBanding());
    QTest::mouseRelease(&Panel(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 101));
    EXPECT_TRUE(Panel().IsZoomRectActive()) << "a band one pixel high counts";

    QMenu menu;
    AssembleGraphMenu(&Panel(), menu);
    // The search goes through the children of submenus too, as zooming in is not an entry of the
    // top level. An action is recognised by the command id in its data, not by its text.
    QAction* zoomIn = nullptr;
    for (QAction* a : menu.findChildren<QAction*>())
        if (a->data().toInt() == ID_GRAPH_ZOOMIN) zoomIn = a;
    ASSERT_NE(zoomIn, nullptr);
    EXPECT_TRUE(zoomIn->isEnabled());

    // Band 100..200 x 100..101 of a 400 x 300 plot showing 0..100 both ways.
    QTest::mouseDClick(&Panel(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));
    EXPECT_FALSE(Panel().IsZoomRectActive());
    EXPECT_EQ(graphs.ZoomCount(), 1);
    const AxisRanges& r = graphs.Ranges();
    EXPECT_DOUBLE_EQ(r.xFrom, 25);
    EXPECT_DOUBLE_EQ(r.xTo, 50);
    // Pixel rows count downwards, so row 101 gives the lower bound, about 66.33, and row 100 the
    // upper one, about 66.67. Thirds have no exact binary value, hence the tolerance.
    EXPECT_NEAR(r.yFrom, 100 - 101 / 3.0, 1e-9);
    EXPECT_NEAR(r.yTo, 100 - 100 / 3.0, 1e-9);
}

TEST_F(GraphWindowTest, KeysCancelZoomAndFit)
{
    AddLine(10);
    QTest::mousePress(&Panel(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    Move(Panel(), QPoint(60, 60), Qt::LeftButton);
    // Escape comes while the button is still down; the release that follows must find no band to
    // finish.
    QTest::keyClick(&Panel(), Qt::Key_Escape);
    EXPECT_FALSE(Panel().IsBanding());
    EXPECT_FALSE(Panel().IsZoomRectActive());
    QTest::mouseRelease(&Panel(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    EXPECT_FALSE(Panel().IsZoomRectActive()) << "the cancelled band does not come back";

    QTest::keyClick(&Panel(), Qt::Key_Plus);
    // Zooming in by key halves both ranges about their middle: 0 to 100 is centred on 50, so 25 to
    // 75 remains.
    EXPECT_EQ(graphs.Ranges(), (AxisRanges{25, 75, 25, 75}));
    EXPECT_EQ(graphs.ZoomCount(), 1);
    QTest::keyClick(&Panel(), Qt::Key_Minus);
    EXPECT_EQ(graphs.ZoomCount(), 0);
    // The fit takes x as it is, 0 to 9, and widens y by a tenth at each end: 50 becomes 45, and 54
    // becomes 59.4, which is given as 59.
    EXPECT_EQ(graphs.Ranges(), (AxisRanges{0, 9, 45, 59})) << "Zoom - fits the page";
    // Moves the ranges away from the fitted ones first; otherwise the check after Home would pass
    // even if the key did nothing.
    graphs.SetAxisRange(0, 1, 0, 1, true);
    QTest::keyClick(&Panel(), Qt::Key_Home);
    EXPECT_EQ(graphs.Ranges(), (AxisRanges{0, 9, 45, 59}));
}

TEST_F(GraphWindowTest, ContextMenuIsAssembledAlongTheChain)
{
    QMenu menu;
    AssembleGraphMenu(&Panel(), menu);
    QStringList texts;
    // Only the top level is listed, so a submenu counts as one entry and its contents do not
    // appear in the joined text.
    for (QAction* a : menu.actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(texts.join(QLatin1Char('|')).toStdString(),
              "Point marks|Trace mouse coordinates|Axis|-|Zoom|Fit...|-|Points");
    EXPECT_TRUE(menu.actions()[0]->isChecked()) << "point marks are on at first";
    EXPECT_FALSE(menu.actions()[1]->isChecked());

    DispatchGraphCommand(&Panel(), ID_GRAPH_GRID);
    EXPECT_FALSE(graphs.GetGraphFlags() & GF_GRID);
    // The command is handed to the panel, yet it is the Points bar that appears: a command need
    // not be sent to the widget it affects.
    DispatchGraphCommand(&Panel(), ID_GRAPH_POINTSBAR);
    EXPECT_TRUE(Bar().isVisible());
    DispatchGraphCommand(&Panel(), ID_GRAPH_ZOOMTOOL);
    EXPECT_TRUE(Panel().IsZoomRectActive());
    // The zoom tool opens a band without a drag. A QRect made from two points includes both
    // corners, so this one is 46 pixels wide and high.
    EXPECT_EQ(Panel().TrackerRect(), QRect(QPoint(5, 5), QPoint(50, 50)));

    QMenu barMenu;
    AssembleGraphMenu(&Bar(), barMenu);
    QStringList barTexts;
    for (QAction* a : barMenu.actions()) barTexts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(barTexts.join(QLatin1Char('|')).toStdString(), "Properties|-|Points");
}

TEST_F(GraphWindowTest, PointerTooltipFollowsEveryFourthMoveThroughTheFilter)
{
    AddLine(10);
    graphs.SetAxisFormat("Time", "sec", 0, 1, false);
    graphs.SetAxisFormat("Channel", "dB", 2, 0, false);
    graphs.SetPointReadoutFilter([](double, double, std::string& text) { text += " (filtered)"; });
    Move(Panel(), QPoint(40, 30));
    EXPECT_EQ(Panel().ToolTipText(), "") << "tracing is off at first";
    DispatchGraphCommand(&Panel(), ID_GRAPH_TRACEMOUSE);
    for (int i = 0; i < 3; ++i) Move(Panel(), QPoint(40 + i, 30));
    // Three moves since tracing began, four with the one sent before it. The empty text shows that
    // moves made while tracing is off do not count.
    EXPECT_EQ(Panel().ToolTipText(), "") << "not yet the fourth move";
    Move(Panel(), QPoint(44, 30));
    // Pixel (44, 30) is x = 44 / 4 = 11 and y = (300 - 30) / 3 = 90, written with 0 and 2 decimals
    // as the axis formats ask. The filter receives the finished text and appends to it.
    EXPECT_EQ(Panel().ToolTipText(), "x=11 sec, y=90.00 dB (filtered)");
}

}  // namespace
}  // namespace sonara4
