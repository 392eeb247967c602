/*
 * Drives a graph window with four slots through its public calls and checks both the resulting
 * data and the notifications sent out. Two recorders stand in for the plot area and the points
 * bar, writing to one shared log, so the order between them can be compared as well as the codes.
 * Each test starts with a fresh window and an empty log, and the tests clear the log or the notes
 * once setup calls would get in the way. The last test edits copies through the property page data
 * and checks that the window changes on Apply.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/graph_property_edits.h"
#include "graph/graph_wnd.h"

namespace sonara4 {
namespace {

// Records what it is told, with its own name, into a log shared by all recorders.
struct Recorder : IGraphObserver {
    Recorder(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
    void OnGraphNotify(const GraphNotify& n) override
    {
        // The whole notification is copied, so a test can check its payload after the call has
        // returned, while the shared log keeps just name and code, such as "plot:4".
        notes.push_back(n);
        log.push_back(name + ":" + std::to_string(n.code));
    }
    std::string name;
    std::vector<std::string>& log;
    std::vector<GraphNotify> notes;
};

class GraphWndTest : public ::testing::Test {
protected:
    GraphWndTest()
    {
        // Registered the wrong way round on purpose: the plot area must still hear first.
        graphs.AddObserver(&bar, GraphObserverRole::PointsBar);
        graphs.AddObserver(&plot, GraphObserverRole::Plot);
    }
    // Declared before the recorders, which bind a reference to it when they are constructed. The
    // window comes last, so it is destroyed first, while its observers still exist.
    std::vector<std::string> log;
    Recorder plot{"plot", log}, bar{"bar", log};
    // Four slots, so 0 to 3 are valid and 4 is the first number past the end.
    CGraphWnd graphs{4};
};

TEST_F(GraphWndTest, EveryOperationNotifiesPlotThenBarWithItsPayload)
{
    const int g = graphs.AddGraph({0, 0, 255}, "CH1", true);
    // The return value echoes the default position of -1, not where the point landed. The
    // notification carries the real position, checked below through n[2].
    EXPECT_EQ(graphs.AddPoint(g, 1, 10, true), -1) << "the position argument is returned as given";
    EXPECT_EQ(graphs.AddPoint(g, 0, 5, false, 0), 0);
    // Position 1 holds the point at x = 1, because the point at x = 0 added after it was sorted in
    // front.
    EXPECT_EQ(graphs.SetPoint(g, 1, 2, 20, true), 1);
    EXPECT_EQ(graphs.RemovePoint(g, 0, false), 0);
    graphs.ClearGraph(-1, true);
    graphs.SetGraphFlags(GF_GRID, false);
    graphs.SetAxisRange(0, 100, 40, 100, true);
    graphs.SetAxisFormat("Time", "sec", 0, 1, true);
    graphs.Redraw(-1);
    EXPECT_EQ(graphs.RemoveGraph(g, true), g);
    EXPECT_EQ(log, (std::vector<std::string>{"plot:4", "bar:4", "plot:1", "bar:1", "plot:1", "bar:1", "plot:3", "bar:3",
                                            "plot:2", "bar:2", "plot:6", "bar:6", "plot:8", "bar:8", "plot:8", "bar:8",
                                            "plot:9", "bar:9", "plot:10", "bar:10", "plot:5", "bar:5"}));
    // Each operation leaves one entry in the plot's notes, so the index is the order of the calls
    // above: 0 is AddGraph, 2 the second AddPoint, 5 ClearGraph, 6 SetGraphFlags, 7 SetAxisRange,
    // 8 SetAxisFormat and 9 Redraw.
    const auto& n = plot.notes;
    EXPECT_EQ(n[0].slot, g);
    EXPECT_TRUE(n[0].redraw);
    EXPECT_EQ(n[0].graphWnd, &graphs);
    EXPECT_EQ(n[2].position, 0) << "the point's actual position";
    EXPECT_FALSE(n[2].redraw);
    EXPECT_EQ(n[5].slot, -1);
    EXPECT_EQ(n[6].flags, GF_GRID);
    EXPECT_EQ(n[7].ranges, (AxisRanges{0, 100, 40, 100}));
    // A range change carries the flags as well, here still the ones set by the call before it.
    EXPECT_EQ(n[7].flags, GF_GRID);
    EXPECT_EQ(n[8].axis, 1);
    EXPECT_EQ(n[9].bits, -1);
}

TEST_F(GraphWndTest, SortedGraphReplacesThroughTheWindow)
{
    const int g = graphs.AddGraph({0, 0, 0}, "", false);
    graphs.SetGraphFlags(0, false);
    graphs.AddPoint(g, 1, 10, false);
    graphs.AddPoint(g, 2, 20, false);
    // x = 1 is already stored, so this replaces y = 10 by 15 and the count stays at 2.
    graphs.AddPoint(g, 1, 15, false);
    const CGraphProps& graph = *graphs.GetGraph(g);
    ASSERT_EQ(graph.GetPointCount(), 2);
    EXPECT_EQ(graph.GetPoint(0)->y, 15);
    EXPECT_EQ(graph.MinY(), 15) << "the replaced 10 no longer counts";
    EXPECT_EQ(graph.MaxY(), 20);
    EXPECT_EQ(graph.MinX(), 1);
    EXPECT_EQ(graph.MaxX(), 2);
}

TEST_F(GraphWndTest, SlotsAreReusedLowestFirstAndTheTableIsBounded)
{
    for (int i = 0; i < 4; ++i) EXPECT_EQ(graphs.AddGraph({}, "g", false), i);
    // Drops the four additions, so the log checked at the end starts with the failed AddGraph,
    // which must add nothing to it.
    log.clear();
    EXPECT_EQ(graphs.AddGraph({}, "full", false), -1);
    EXPECT_EQ(graphs.GetGraphCount(), 4);
    EXPECT_EQ(graphs.RemoveGraph(0, false), 0);
    EXPECT_EQ(graphs.AddGraph({}, "again", false), 0);
    EXPECT_EQ(graphs.GetGraph(0)->m_strTitle, "again");
    // A graph inside the window does not know its slot; the copies made by GraphsPageData do.
    EXPECT_EQ(graphs.GetGraph(0)->m_nGraphIndex, -1);
    EXPECT_TRUE(graphs.GetGraph(0)->m_bVisible);
    EXPECT_EQ(graphs.RemoveGraph(2, false), 2);
    int position = -1;
    std::vector<int> seen;
    // Both calls report the slot they found through position, skip the empty slot 2 and set
    // position to -1 when no graph is left.
    for (auto* g = graphs.GetFirstGraph(position); g; g = graphs.GetNextGraph(position)) seen.push_back(position);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(position, -1);
    EXPECT_EQ(log, (std::vector<std::string>{"plot:5", "bar:5", "plot:4", "bar:4", "plot:5", "bar:5"}));
}

TEST_F(GraphWndTest, EmptyOrInvalidSlotsReturnMinusOneAndSendNothing)
{
    EXPECT_EQ(graphs.RemoveGraph(0, true), -1);
    EXPECT_EQ(graphs.RemoveGraph(-1, true), -1);
    EXPECT_EQ(graphs.RemoveGraph(4, true), -1);
    EXPECT_EQ(graphs.AddPoint(1, 1, 1, true), -1);
    EXPECT_EQ(graphs.SetPoint(1, 0, 1, 1, true), -1);
    EXPECT_EQ(graphs.RemovePoint(1, 0, true), -1);
    // An empty slot is ignored without a notification, unlike -1, which is accepted and announced
    // in the first test.
    graphs.ClearGraph(3, true);
    EXPECT_EQ(graphs.GetGraph(99), nullptr);
    EXPECT_EQ(graphs.FormatValue(1, 2, 0), "");
    EXPECT_TRUE(log.empty());
}

TEST_F(GraphWndTest, DataExtentCountsVisibleGraphsWithPointsOnly)
{
    // Values that no graph here produces, so an output written by a failing call would show.
    double a = -7, b = -7, c = -7, d = -7;
    EXPECT_FALSE(graphs.GetDataExtent(a, b, c, d));
    const int shown = graphs.AddGraph({}, "shown", false);
    const int hidden = graphs.AddGraph({}, "hidden", false);
    graphs.AddGraph({}, "empty", false);
    // If the hidden graph counted, the extent would start at x = -100 and reach y = 500.
    graphs.AddPoint(hidden, -100, 500, false);
    graphs.GetGraph(hidden)->m_bVisible = false;
    EXPECT_FALSE(graphs.GetDataExtent(a, b, c, d)) << "only hidden and empty graphs";
    EXPECT_EQ(a, -7) << "outputs untouched";
    graphs.AddPoint(shown, 1, 40, false);
    graphs.AddPoint(shown, 5, 60, false);
    ASSERT_TRUE(graphs.GetDataExtent(a, b, c, d));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(c, 40);
    EXPECT_EQ(d, 60);
}

TEST_F(GraphWndTest, AutoRangeWidensForAVisibleGraphOnly)
{
    const int g = graphs.AddGraph({}, "g", false);
    plot.notes.clear();
    // The upper ends land a tenth above the point: 500 + 50 = 550 and 60 + 6 = 66.
    graphs.AddPoint(g, 500, 60, true);
    ASSERT_EQ(plot.notes.size(), 1u);
    EXPECT_TRUE(plot.notes[0].rangesWidened);
    EXPECT_EQ(graphs.Ranges(), (AxisRanges{0, 550, 0, 66}));
    // This point lies inside 0..550 and 0..66, so nothing has to widen.
    graphs.AddPoint(g, 100, 5, true);
    EXPECT_FALSE(plot.notes.back().rangesWidened);

    graphs.GetGraph(g)->m_bVisible = false;
    graphs.AddPoint(g, 5000, 5, true);
    EXPECT_EQ(graphs.Ranges(), (AxisRanges{0, 550, 0, 66}));
    graphs.GetGraph(g)->m_bVisible = true;
    // The call replaces the whole set of flags, so passing the grid flag alone also switches off
    // the auto-range that was on by default.
    graphs.SetGraphFlags(GF_GRID, false);
    graphs.AddPoint(g, 9000, 5, true);
    EXPECT_EQ(graphs.Ranges(), (AxisRanges{0, 550, 0, 66})) << "auto-range off";
}

TEST_F(GraphWndTest, FitAndRangesOfWidthZero)
{
    EXPECT_FALSE(graphs.Fit(FIT_PAGE)) << "nothing to fit";
    EXPECT_TRUE(log.empty());
    const int g = graphs.AddGraph({}, "g", false);
    // Without auto-range, adding the point leaves the ranges alone, and what is checked below
    // comes from Fit.
    graphs.SetGraphFlags(0, false);
    graphs.AddPoint(g, 3, 60, false);  // a single point: the extent has no width
    ASSERT_TRUE(graphs.Fit(FIT_PAGE));
    const AxisRanges& r = graphs.Ranges();
    EXPECT_LT(r.xFrom, 3);
    EXPECT_GT(r.xTo, 3);
    // A range without width is opened by a tenth of its value on both sides: 60 - 6 = 54 and 60 +
    // 6 = 66.
    EXPECT_DOUBLE_EQ(r.yFrom, 54);
    EXPECT_DOUBLE_EQ(r.yTo, 66);
    EXPECT_TRUE(plot.notes.back().redraw);
    // Equal ends given by the caller are opened in the same way: 2 becomes 1.8..2.2 and 1 becomes
    // 0.9..1.1.
    graphs.SetAxisRange(2, 2, 1, 1, false);
    EXPECT_EQ(graphs.Ranges(), (AxisRanges{1.8, 2.2, 0.9, 1.1}));
}

TEST_F(GraphWndTest, PointsBarStateReachesOnlyTheBar)
{
    graphs.SetPointsBarState(4);
    graphs.SetPointsBarState(8);
    graphs.SetPointsBarState(1 | 2);
    // Three calls give two messages, so at least one of these states sends nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"bar:12", "bar:11"}));
}

TEST_F(GraphWndTest, WithoutObserversTheDataStillChanges)
{
    graphs.RemoveObserver(&plot);
    graphs.RemoveObserver(&bar);
    const int g = graphs.AddGraph({}, "g", true);
    graphs.AddPoint(g, 1, 1, true);
    EXPECT_EQ(graphs.GetGraph(g)->GetPointCount(), 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(GraphWndTest, PointerReadoutGoesThroughTheFilter)
{
    // Axis 1 is x and axis 0 is y. With precision 0 the value 12.4 reads "12"; with precision 2
    // the value 45.3 reads "45.30".
    graphs.SetAxisFormat("Time", "sec", 0, 1, false);
    graphs.SetAxisFormat("Channel", "dB", 2, 0, false);
    EXPECT_EQ(graphs.PointerReadout(12.4, 45.3), "x=12 sec, y=45.30 dB");
    // The filter gets the finished text by reference and edits it in place.
    graphs.SetPointReadoutFilter([](double, double, std::string& text) { text = "[" + text + "]"; });
    EXPECT_EQ(graphs.PointerReadout(12.4, 45.3), "[x=12 sec, y=45.30 dB]");
}

TEST_F(GraphWndTest, PropertyEditsApplyOnlyWhenAsked)
{
    const int a = graphs.AddGraph({0, 0, 255}, "A", false);
    const int b = graphs.AddGraph({255, 0, 0}, "B", false);
    graphs.RemoveGraph(a, false);
    const int c = graphs.AddGraph({0, 255, 0}, "C", false);  // slot 0 again
    graphs.GetGraph(b)->m_bVisible = false;

    GraphsPageData page(graphs);
    // The copies follow slot order, not the order of creation: C took over slot 0 and so comes
    // before B.
    ASSERT_EQ(page.Count(), 2);
    EXPECT_EQ(page.Copy(0).m_nGraphIndex, c);
    EXPECT_EQ(page.Copy(1).m_nGraphIndex, b);
    EXPECT_EQ(page.Copy(1).GetPointCount(), 0) << "copies carry properties only";
    page.Select(1);
    // The button names the action it would perform, so a hidden graph gives "Show".
    EXPECT_EQ(page.VisibilityButtonText(), "Show");
    page.ShowAll();
    EXPECT_EQ(page.VisibilityButtonText(), "Hide");
    EXPECT_FALSE(graphs.GetGraph(b)->m_bVisible) << "nothing changes before OK";
    page.Select(0);
    page.SetTitle("Renamed");
    page.SetColor({1, 2, 3});
    // Graph C was visible, so toggling its copy hides it once Apply runs.
    page.ToggleVisible();
    page.Apply(graphs);
    EXPECT_TRUE(graphs.GetGraph(b)->m_bVisible);
    EXPECT_EQ(graphs.GetGraph(c)->m_strTitle, "Renamed");
    EXPECT_EQ(graphs.GetGraph(c)->m_color, (GraphColor{1, 2, 3}));
    EXPECT_FALSE(graphs.GetGraph(c)->m_bVisible);

    page.Select(-1);
    page.SetTitle("ignored");
    page.ShowAll();
    EXPECT_EQ(page.Copy(0).m_strTitle, "Renamed") << "no selection: buttons do nothing";

    AxisPageData axis = AxisPageData::From(graphs);
    axis.x = {"Time", "msec", 0};
    axis.y = {"Channel", "dB", 2};
    log.clear();
    axis.Apply(graphs);
    EXPECT_EQ(graphs.GetAxisFormat(1).m_strUnit, "msec");
    EXPECT_EQ(graphs.GetAxisFormat(0).m_nPrecision, 2);
    // Apply sends one format notification for each axis, without asking for a redraw.
    EXPECT_EQ(log, (std::vector<std::string>{"plot:9", "bar:9", "plot:9", "bar:9"}));
    EXPECT_FALSE(plot.notes.back().redraw);
    EXPECT_TRUE(AxisPageData::ValidPrecision(10));
    EXPECT_FALSE(AxisPageData::ValidPrecision(11));
}

}  // namespace
}  // namespace sonara4
