/*
 * Feeds made-up decay reports to BuildReverbGraph and checks the curve model that comes out:
 * points, limit lines, ranges, axis unit and ruler labels. Curve 0 holds one point per decay row,
 * and curves 1 and 2 are horizontal lines from the first row's x to the last's. The x axis runs
 * either in milliseconds or in row numbers, and that choice decides the values expected. A last
 * test checks separately which report kinds get which graph.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/graph_wnd.h"
#include "report_graph/axes_summary.h"
#include "report_graph/report_graph_choice.h"
#include "report_graph/report_graph_frame.h"
#include "report_graph/reverb_graph.h"
#include "report_graph/ruler_text_width.h"
#include "report_dumps.h"

namespace sonara4 {
namespace {

using namespace sonara4::testing;
using Points = std::vector<std::pair<double, double>>;

// Levels fall in a straight line from 95.0 by 0.1 a row, so 400 rows end at 95.0 - 39.9 = 55.1,
// the minimum the range check below builds on.
std::vector<double> Decay(int count)
{
    std::vector<double> levels;
    for (int i = 0; i < count; ++i) levels.push_back(95.0 - 0.1 * i);
    return levels;
}

// By default a decay row stands at its time in ms and the ruler reads whole ms with the
// unit as caption, never "msec E2".
TEST(ReverbGraph, DecayStandsAtItsMilliseconds)
{
    const Report report = ReverbRecord(Decay(400), 0);
    CGraphWnd graphs(kReportGraphCapacity);
    BuildReverbGraph(report, {}, graphs);
    const Points data = PointsOf(graphs, 0);
    ASSERT_EQ(data.size(), 400u);
    EXPECT_EQ(data[1].first, 1.25);
    // Rows are 1.25 ms apart, so the last of 400 stands at 399 * 1.25 = 498.75; the limit line and
    // the axis end there too.
    EXPECT_EQ(data.back().first, 498.75);
    EXPECT_EQ(PointsOf(graphs, 1), (Points{{0, 80}, {498.75, 80}}));
    EXPECT_EQ(graphs.GetAxisFormat(1).m_strUnit, "ms");
    EXPECT_EQ(graphs.Ranges().xTo, 498.75);
    for (const int width : {600, 900}) {
        const AxesSummary axes = DescribeGraphAxes(graphs, width, 400, 96, SerifRulerTextWidth(96));
        EXPECT_EQ(axes.x.caption, "ms") << width;
        int labelled = 0;
        for (const AxisTick& t : axes.x.ticks) {
            if (!t.label) continue;
            ++labelled;
            // The expected text drops any fraction, so a tick at 12.5 labelled "12.5" would fail.
            EXPECT_EQ(*t.label, std::to_string(static_cast<int>(t.value))) << width << ": whole ms at " << t.value;
        }
        // Unlabelled ticks are skipped above, so without this minimum a ruler with no labels at
        // all would pass.
        EXPECT_GE(labelled, 4) << width;
    }
}

TEST(ReverbGraph, FourHundredRowsFitTheirRowsAndReadInMilliseconds)
{
    const Report report = ReverbRecord(Decay(400), 0);
    ASSERT_EQ(report.rows.size(), 400u);
    CGraphWnd graphs(kReportGraphCapacity);
    // On this axis x is the row number, so the curves end at 399, not at 498.75.
    BuildReverbGraph(report, kSamplesAxis, graphs);

    EXPECT_EQ(graphs.GetGraphCount(), 3);
    const Points data = PointsOf(graphs, 0);
    ASSERT_EQ(data.size(), 400u);
    EXPECT_EQ(data.front(), (std::pair<double, double>{0, 95}));
    EXPECT_EQ(data.back().first, 399);
    EXPECT_EQ(PointsOf(graphs, 1), (Points{{0, 80}, {399, 80}}));
    EXPECT_EQ(PointsOf(graphs, 2), (Points{{0, 140}, {399, 140}}));
    EXPECT_TRUE(graphs.GetGraph(0)->Breaks().empty());
    EXPECT_EQ(graphs.GetAxisFormat(1).m_strUnit, "msec");
    EXPECT_EQ(graphs.GetGraphFlags(), GF_AUTORANGE | GF_TRACEMOUSE);
    // The factor turns row numbers into milliseconds for the labels only: the points keep their
    // row numbers.
    EXPECT_EQ(graphs.GetLabelFactor(), 1.25f);

    const AxisRanges& r = graphs.Ranges();
    EXPECT_EQ(r.xFrom, 0);
    EXPECT_EQ(r.xTo, 399);
    // Lowest data 55.1 dB lowered by 5, overflow line 140 raised by 14.
    EXPECT_NEAR(r.yFrom, 50.1, 1e-9);
    EXPECT_EQ(r.yTo, 154);

    const AxesSummary axes = DescribeGraphAxes(graphs, 600, 400, 96, SerifRulerTextWidth(96));
    EXPECT_EQ(axes.x.caption, "msec E2");
    bool found = false;
    for (const AxisTick& t : axes.x.ticks) {
        if (t.value != 200) continue;
        found = true;
        // Row 200 is 200 * 1.25 = 250 ms, which reads 2.5 under the caption's E2.
        EXPECT_EQ(t.label, "2.5") << "200 rows of 1.25 ms";
    }
    EXPECT_TRUE(found);
}

TEST(ReverbGraph, OldBuildLinesAndLimits)
{
    // An Old record has its limit lines at 60 and 120, where the records above have 80 and 140.
    const Report report = ReverbRecord(Decay(10), 10, Revision::Old);
    CGraphWnd graphs(kReportGraphCapacity);
    BuildReverbGraph(report, {true, "85", "", TimeAxis::Samples}, graphs);
    EXPECT_EQ(graphs.GetGraphCount(), 4);
    EXPECT_EQ(PointsOf(graphs, 1), (Points{{0, 60}, {9, 60}}));
    EXPECT_EQ(PointsOf(graphs, 2), (Points{{0, 120}, {9, 120}}));
    // Unlike the two-point limit lines, the fourth curve has a point for each row.
    EXPECT_EQ(PointsOf(graphs, 3).size(), 10u);
    EXPECT_EQ(PointsOf(graphs, 3).back(), (std::pair<double, double>{9, 85}));
}

TEST(ReverbGraph, BadInputGivesAUsableModel)
{
    const struct {
        const char* what;
        std::vector<double> levels;
    } cases[] = {{"no decay rows", {}}, {"one row", {95.0}}, {"levels outside the range", {0.0, 999.9, 5.0}}};
    for (const auto& c : cases) {
        CGraphWnd graphs(kReportGraphCapacity);
        BuildReverbGraph(ReverbRecord(c.levels, 0), {true, "", "low", TimeAxis::Samples}, graphs);
        // Levels outside the range must stay as points: three rows in, three points out.
        EXPECT_EQ(PointsOf(graphs, 0).size(), c.levels.size()) << c.what;
        EXPECT_TRUE(AllFinite(graphs)) << c.what;
    }
}

TEST(ReportGraphChoice, EachReportKindHasItsGraph)
{
    using S = ReportGraphStyle;
    // Programs 3 and 4 swap roles with the revision: the reverb graph belongs to 4 in New and to 3
    // in Old, and the opposite pairs get none.
    const struct {
        int program, leqView;
        Revision revision;
        S style;
    } cases[] = {
        {0, 0, Revision::New, S::None},           {1, 0, Revision::New, S::HistoryGraph},
        {1, 1, Revision::Old, S::StatisticsChart}, {2, 0, Revision::New, S::SpectrumChart},
        {4, 0, Revision::New, S::ReverbGraph},     {3, 0, Revision::New, S::None},
        {3, 0, Revision::Old, S::ReverbGraph},     {4, 0, Revision::Old, S::None},
        {7, 0, Revision::New, S::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GraphStyleOf(KindOfReport(c.program, c.leqView, c.revision)), c.style)
            << c.program << " " << c.leqView << " " << RevisionName(c.revision);
}

}  // namespace
}  // namespace sonara4
