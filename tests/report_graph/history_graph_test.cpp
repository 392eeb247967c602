#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "graph/graph_property_edits.h"
#include "graph/graph_wnd.h"
#include "report_graph/axes_summary.h"
#include "report_graph/history_graph.h"
#include "report_graph/report_graph_choice.h"
#include "report_graph/report_graph_frame.h"
#include "report_graph/ruler_text_width.h"
#include "report_dumps.h"

namespace sonara4 {
namespace {

using namespace sonara4::testing;
using Points = std::vector<std::pair<double, double>>;

std::vector<double> Levels(int count, double first)
{
    std::vector<double> levels;
    for (int i = 0; i < count; ++i) levels.push_back(first + (i % 25));
    return levels;
}

TEST(HistoryGraph, HundredLevelsGiveDataLinesAndTheFittedPage)
{
    const Report report = LeqRecord(HistoryBody(Levels(100, 75.0)), kHistoryTable);
    ASSERT_EQ(report.rows.size(), 101u);
    CGraphWnd graphs(kReportGraphCapacity);
    BuildHistoryGraph(report, kSamplesAxis, graphs);

    ASSERT_EQ(graphs.GetGraphCount(), 3);
    const struct {
        int slot;
        GraphColor color;
        std::string title;
    } graphsWanted[] = {{0, {0, 0, 255}, "Channel 1"}, {1, {255, 0, 0}, "UnderFlow-OverFlow (measuring range)"},
                        {2, {255, 0, 0}, "UnderFlow-OverFlow (measuring range)"}};
    for (const auto& w : graphsWanted) {
        const CGraphProps* g = graphs.GetGraph(w.slot);
        ASSERT_NE(g, nullptr) << w.slot;
        EXPECT_EQ(g->m_color, w.color) << w.slot;
        EXPECT_EQ(g->m_strTitle, w.title) << w.slot;
        EXPECT_TRUE(g->m_bVisible && g->IsSorted() && !g->AllowsDuplicates()) << w.slot;
    }

    const Points data = PointsOf(graphs, 0);
    ASSERT_EQ(data.size(), 100u);
    EXPECT_EQ(data.front(), (std::pair<double, double>{0, 75}));
    EXPECT_EQ(data.back(), (std::pair<double, double>{99, 99}));
    EXPECT_EQ(PointsOf(graphs, 1), (Points{{0, 80}, {100, 80}}));
    EXPECT_EQ(PointsOf(graphs, 2), (Points{{0, 140}, {100, 140}}));
    EXPECT_TRUE(graphs.GetGraph(0)->Breaks().empty());

    // From the lowest level, 75, lowered by its tenth: nothing is drawn below the data.
    EXPECT_EQ(graphs.Ranges(), (AxisRanges{0, 100, 68, 154}));
    EXPECT_EQ(graphs.GetGraphFlags(), GF_AUTORANGE | GF_TRACEMOUSE);
    EXPECT_EQ(graphs.GetAxisFormat(1).m_strTitle, "Time");
    EXPECT_EQ(graphs.GetAxisFormat(1).m_strUnit, "sec");
    EXPECT_EQ(graphs.GetAxisFormat(1).m_nPrecision, 0);
    EXPECT_EQ(graphs.GetAxisFormat(0).m_strTitle, "Channel");
    EXPECT_EQ(graphs.GetAxisFormat(0).m_strUnit, "dB");
    EXPECT_EQ(graphs.GetAxisFormat(0).m_nPrecision, 2);
    EXPECT_EQ(graphs.GetLabelFactor(), 1.0f);

    // The rulers of a 600 x 400 window: ticks every 10 rows, read in units of 100 s; the
    // label at the very start of the axis would lie over the vertical ruler.
    const AxesSummary axes = DescribeGraphAxes(graphs, 600, 400, 96, SerifRulerTextWidth(96));
    EXPECT_EQ(axes.x.caption, "sec E2");
    ASSERT_EQ(axes.x.ticks.size(), 11u);
    EXPECT_EQ(axes.x.ticks[0].value, 0);
    EXPECT_EQ(axes.x.ticks[0].label, std::nullopt);
    EXPECT_EQ(axes.x.ticks[1].value, 10);
    EXPECT_EQ(axes.x.ticks[1].label, "0.1");
    EXPECT_EQ(axes.y.caption, "dB");
    for (const AxisTick& t : axes.y.ticks) EXPECT_TRUE(t.value >= 68 && t.value <= 154) << t.value;
}

// On the clock axis (the default) each level stands at its time in seconds from the first
// start and a pause is a gap as long as it lasted; the ruler ticks at round clock times,
// labelled hh:mm:ss, and never shows a power of ten.
TEST(HistoryGraph, ClockAxisPutsLevelsAtTheirTimes)
{
    const std::vector<std::string> body{"12 MAY 24 @ 10:30:00", "   75.0", "   76.0", "12 MAY 24 @ 10:45:00",
                                        "   77.0", "   78.0"};
    const Report report = LeqRecord(body, kHistoryTable, 0, Revision::New, "Time Step = 10 s   Noise Event Thr = 85 dB");
    CGraphWnd graphs(kReportGraphCapacity);
    BuildHistoryGraph(report, {}, graphs);
    EXPECT_EQ(PointsOf(graphs, 0), (Points{{0, 75}, {10, 76}, {900, 77}, {910, 78}}));
    EXPECT_EQ(graphs.GetGraph(0)->Breaks(), (std::vector<double>{900}));
    EXPECT_TRUE(graphs.GetGraph(0)->IsCutBefore(2));
    EXPECT_EQ(PointsOf(graphs, 1), (Points{{0, 80}, {910, 80}}));
    EXPECT_EQ(graphs.Ranges().xFrom, 0);
    EXPECT_EQ(graphs.Ranges().xTo, 920) << "the fit ends where the last level's 10 s end";
    EXPECT_EQ(graphs.GetAxisFormat(1).m_strUnit, "s");
    EXPECT_EQ(graphs.GetXAxisLabels().kind, XLabelKind::ClockTime);

    for (const int width : {600, 900}) {
        const AxesSummary axes = DescribeGraphAxes(graphs, width, 400, 96, SerifRulerTextWidth(96));
        EXPECT_EQ(axes.x.caption, "hh:mm:ss") << width;
        ASSERT_GE(axes.x.ticks.size(), 3u) << width;
        int labelled = 0;
        for (const AxisTick& t : axes.x.ticks) {
            // Round clock times: whole minutes here (10:30:00 is the origin).
            EXPECT_EQ(std::fmod(t.value, 60.0), 0.0) << width << " " << t.value;
            if (!t.label) continue;
            ++labelled;
            const int minutes = static_cast<int>(t.value / 60.0);
            char expected[32];
            std::snprintf(expected, sizeof expected, "10:%02d:00", 30 + minutes);
            EXPECT_EQ(*t.label, expected) << width;
        }
        EXPECT_GE(labelled, 3) << width;
    }
}

// When the instrument's clock went back, a later block dated before the first one stands to
// its left on a time axis; the line from its last level to the first block's first level
// would cross hours where nothing was measured, so it is cut at the first block's start.
TEST(HistoryGraph, ABlockDatedBeforeTheFirstIsNotJoinedToIt)
{
    const std::vector<std::string> body{"12 MAY 24 @ 10:30:00", "   75.0", "   76.0", "12 MAY 24 @ 09:00:00",
                                        "   77.0", "   78.0"};
    const Report report = LeqRecord(body, kHistoryTable, 0, Revision::New, "Time Step = 10 s   Noise Event Thr = 85 dB");
    for (const TimeAxis axis : {TimeAxis::Clock, TimeAxis::Elapsed}) {
        CGraphWnd graphs(kReportGraphCapacity);
        BuildHistoryGraph(report, {false, "", "", axis}, graphs);
        const CGraphProps& data = *graphs.GetGraph(0);
        EXPECT_EQ(PointsOf(graphs, 0), (Points{{-5400, 77}, {-5390, 78}, {0, 75}, {10, 76}}));
        EXPECT_EQ(data.Breaks(), (std::vector<double>{-5400, 0}));
        EXPECT_FALSE(data.IsCutBefore(1)) << "levels of one block stay joined";
        EXPECT_TRUE(data.IsCutBefore(2)) << "the clock jump";
        EXPECT_FALSE(data.IsCutBefore(3));
    }
}

// Elapsed time counts from the first start in s, min or h, whichever suits the range, with
// the unit in the caption; a history whose start has no readable date falls back to it.
TEST(HistoryGraph, ElapsedAxisNamesItsUnit)
{
    const struct {
        const char* what;
        int levels;
        const char* step;
        const char* caption;
    } cases[] = {{"13 s", 14, "1", "elapsed s"}, {"15 min", 16, "60", "elapsed min"}, {"5 h", 6, "3600", "elapsed h"}};
    for (const auto& c : cases) {
        const std::string stepLine = std::string("Time Step = ") + c.step + " s   Noise Event Thr = 85 dB";
        const Report report = LeqRecord(HistoryBody(Levels(c.levels, 75.0)), kHistoryTable, 0, Revision::New, stepLine);
        CGraphWnd graphs(kReportGraphCapacity);
        BuildHistoryGraph(report, {false, "", "", TimeAxis::Elapsed}, graphs);
        const AxesSummary axes = DescribeGraphAxes(graphs, 600, 400, 96, SerifRulerTextWidth(96));
        EXPECT_EQ(axes.x.caption, c.caption) << c.what;
        int labelled = 0;
        for (const AxisTick& t : axes.x.ticks)
            if (t.label) {
                ++labelled;
                EXPECT_EQ(t.label->find('E'), std::string::npos) << c.what;
            }
        EXPECT_GE(labelled, 3) << c.what;
    }
    // The 13 s of a 1 s history read in seconds, not "0.1 ... 1.3" under "sec E1".
    const Report seconds = LeqRecord(HistoryBody(Levels(14, 75.0)), kHistoryTable);
    CGraphWnd graphs(kReportGraphCapacity);
    BuildHistoryGraph(seconds, {false, "", "", TimeAxis::Elapsed}, graphs);
    const AxesSummary axes = DescribeGraphAxes(graphs, 600, 400, 96, SerifRulerTextWidth(96));
    std::vector<std::string> labels;
    for (const AxisTick& t : axes.x.ticks)
        if (t.label) labels.push_back(*t.label);
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels[0], "1");
    EXPECT_EQ(labels[1], "2");

    Report undated = LeqRecord(HistoryBody({75.0, 76.0}), kHistoryTable);
    HistoryLevels levels;
    levels.AddBlockStart(HeaderValues::kNone);
    levels.AddLevel(ReadLevelText("75.0"));
    levels.AddLevel(ReadLevelText("76.0"));
    levels.Finish(1.0, undated.header.range);
    undated.history = levels;
    CGraphWnd onClock(kReportGraphCapacity);
    BuildHistoryGraph(undated, {}, onClock);
    EXPECT_EQ(onClock.GetXAxisLabels().kind, XLabelKind::Elapsed);
    EXPECT_EQ(PointsOf(onClock, 0), (Points{{0, 75}, {1, 76}}));
}

// The graph offers its time axes; choosing one in the property sheet's Axis page builds the
// graph again on that axis, and the Graphs page's edits still reach the rebuilt graphs.
TEST(HistoryGraph, ChoosingTheSamplesAxisRebuildsOnRows)
{
    const Report report = LeqRecord({"12 MAY 24 @ 10:30:00", "   75.0", "12 MAY 24 @ 10:45:00", "   77.0"}, kHistoryTable);
    CGraphWnd graphs(kReportGraphCapacity);
    ASSERT_TRUE(BuildReportGraph(ReportGraphStyle::HistoryGraph, report, {true, "90", ""}, graphs));
    EXPECT_EQ(graphs.XAxisChoices(), (std::vector<std::string>{"clock", "elapsed", "samples"}));
    EXPECT_EQ(graphs.CurrentXAxisChoice(), 0);
    EXPECT_EQ(PointsOf(graphs, 0), (Points{{0, 75}, {900, 77}}));

    AxisPageData axisEdits = AxisPageData::From(graphs);
    GraphsPageData graphEdits(graphs);
    axisEdits.xAxisChoice = 2;
    graphEdits.SetColor({0, 128, 0});
    axisEdits.Apply(graphs);
    graphEdits.Apply(graphs);
    EXPECT_EQ(graphs.CurrentXAxisChoice(), 2);
    EXPECT_EQ(PointsOf(graphs, 0), (Points{{0, 75}, {2, 77}}));
    EXPECT_EQ(graphs.GetGraph(0)->Breaks(), (std::vector<double>{1}));
    EXPECT_EQ(PointsOf(graphs, 3), (Points{{0, 90}, {1, 90}, {2, 90}}));  // the limit line came back
    EXPECT_EQ(graphs.GetGraph(0)->m_color, (GraphColor{0, 128, 0}));
    EXPECT_EQ(graphs.GetAxisFormat(1).m_strUnit, "sec");
    EXPECT_EQ(graphs.Ranges().xTo, 3);
    EXPECT_EQ(graphs.GetXAxisLabels().kind, XLabelKind::Scaled);

    graphs.ChooseXAxis(0);
    EXPECT_EQ(PointsOf(graphs, 0), (Points{{0, 75}, {900, 77}}));
    EXPECT_EQ(graphs.GetXAxisLabels().kind, XLabelKind::ClockTime);
}

TEST(HistoryGraph, MeasuringRangeFollowsRevisionAndGain)
{
    const struct {
        Revision revision;
        int gain;
        double under, over;
    } cases[] = {{Revision::New, 0, 80, 140}, {Revision::Old, 0, 70, 130}, {Revision::New, 20, 60, 120},
                 {Revision::Old, 20, 50, 110}};
    for (const auto& c : cases) {
        std::vector<std::string> body = HistoryBody({75.0, 76.0});
        if (c.revision == Revision::Old) body = {"12 MAY 24 @ 10:30:00", "     0s   75.0 dB", "     1s   76.0 dB",
                                                  "12 MAY 24 @ 10:45:00", "     0s   77.0 dB"};
        else body.insert(body.end(), {"12 MAY 24 @ 10:45:00", "   77.0"});
        const Report report = LeqRecord(body, kHistoryTable, c.gain, c.revision);
        CGraphWnd graphs(kReportGraphCapacity);
        BuildHistoryGraph(report, {false, "", "", TimeAxis::Samples}, graphs);
        const std::string what = std::string(RevisionName(c.revision)) + " G=" + std::to_string(c.gain);
        EXPECT_EQ(PointsOf(graphs, 1), (Points{{0, c.under}, {4, c.under}})) << what;
        EXPECT_EQ(PointsOf(graphs, 2), (Points{{0, c.over}, {4, c.over}})) << what;
        EXPECT_EQ(PointsOf(graphs, 0), (Points{{0, 75}, {1, 76}, {3, 77}})) << what;
        EXPECT_EQ(graphs.GetGraph(0)->Breaks(), (std::vector<double>{2})) << what;
    }
}

// A break is a gap in the line: no point where the table holds no level, and the line is
// cut there (the line between the levels on either side of it is never drawn).
TEST(HistoryGraph, ABreakIsAGapWithoutAPoint)
{
    const struct {
        const char* what;
        std::vector<std::string> body;
        Points data;
        std::vector<double> breaks;
        std::vector<int> cutBefore;  // positions whose line in from the left is cut
    } cases[] = {
        {"a break in the middle",
         {"12 MAY 24 @ 10:30:00", "   75.0", "   76.0", "12 MAY 24 @ 10:45:00", "   77.0", "   78.0"},
         {{0, 75}, {1, 76}, {3, 77}, {4, 78}},
         {2},
         {2}},
        {"breaks on row 1 and one after another",
         {"12 MAY 24 @ 10:30:00", "12 MAY 24 @ 10:31:00", "   75.0", "12 MAY 24 @ 10:45:00", "12 MAY 24 @ 10:46:00",
          "   76.0"},
         {{1, 75}, {4, 76}},
         {0, 2, 3},
         {1}},
        {"a break on the last row", {"12 MAY 24 @ 10:30:00", "   75.0", "12 MAY 24 @ 10:45:00"}, {{0, 75}}, {1}, {}},
        {"one-level blocks",
         {"12 MAY 24 @ 10:30:00", "   75.0", "12 MAY 24 @ 10:31:00", "   76.0", "12 MAY 24 @ 10:32:00", "   77.0"},
         {{0, 75}, {2, 76}, {4, 77}},
         {1, 3},
         {1, 2}},
        {"a line that is not a level", {"12 MAY 24 @ 10:30:00", "   75.0", "   7x.0", "   77.0"},
         {{0, 75}, {2, 77}}, {1}, {1}},
    };
    for (const auto& c : cases) {
        CGraphWnd graphs(kReportGraphCapacity);
        BuildHistoryGraph(LeqRecord(c.body, kHistoryTable), kSamplesAxis, graphs);
        const CGraphProps& data = *graphs.GetGraph(0);
        EXPECT_EQ(PointsOf(graphs, 0), c.data) << c.what;
        EXPECT_EQ(data.Breaks(), c.breaks) << c.what;
        std::vector<int> cut;
        for (int i = 0; i < data.GetPointCount(); ++i)
            if (data.IsCutBefore(i)) cut.push_back(i);
        EXPECT_EQ(cut, c.cutBefore) << c.what;
        EXPECT_EQ(graphs.GetGraphCount(), 3) << c.what << ": no mask graph";
        EXPECT_EQ(graphs.Ranges().xFrom, 0) << c.what;
        EXPECT_EQ(graphs.Ranges().yFrom, 68) << c.what << ": nothing below the lowest level";
    }
}

// A level of more digits than a double holds is no point of the data line, and the line is cut
// there rather than joined across it.
TEST(HistoryGraph, ALevelBeyondTheAxisLeavesAGap)
{
    // Lines are short, so no level read from a file is beyond a double; the graph still
    // keeps such a level off its lines.
    Report report = LeqRecord({"12 MAY 24 @ 10:30:00", "   75.0"}, kHistoryTable);
    LevelReading beyond;
    beyond.isLevel = true;
    beyond.value = HUGE_VAL;
    HistoryLevels levels;
    for (int block = 0; block < 2; ++block) {
        levels.AddBlockStart(HeaderValues::kNone);
        levels.AddLevel(beyond);
    }
    levels.AddLevel(ReadLevelText("76.0"));
    levels.Finish(1.0, report.header.range);
    report.history = levels;
    const std::string start(report.rows[0]);
    report.rows = ReportRows(std::vector<std::string>{start, "inf", start, "inf", "76.0 dB"});
    report.tableRowCount = 5;
    CGraphWnd graphs(kReportGraphCapacity);
    BuildHistoryGraph(report, kSamplesAxis, graphs);
    EXPECT_EQ(PointsOf(graphs, 0), (Points{{3, 76}}));
    EXPECT_EQ(graphs.GetGraph(0)->Breaks(), (std::vector<double>{0, 1, 2}));
}

TEST(HistoryGraph, LimitLinesTakeTheNextSlotsWhenShown)
{
    const struct {
        ReportGraphOptions options;
        int count, upperSlot, lowerSlot;
        double upper, lower, yFrom, yTo;
    } cases[] = {
        {{true, "70", "", TimeAxis::Samples}, 4, 3, -1, 70, 0, 63, 154},
        {{true, "", "60", TimeAxis::Samples}, 4, -1, 3, 0, 60, 54, 154},
        {{true, "90", "60", TimeAxis::Samples}, 5, 3, 4, 90, 60, 54, 154},
        {{false, "90", "60", TimeAxis::Samples}, 3, -1, -1, 0, 0, 68, 154},
        // Not a number: the line lies at 0 dB. Far outside the range: the page takes it in.
        {{true, "high", "500", TimeAxis::Samples}, 5, 3, 4, 0, 500, -0.1, 550},
    };
    const Report report = LeqRecord(HistoryBody({75.0, 76.0, 77.0}), kHistoryTable);
    for (const auto& c : cases) {
        const std::string what = c.options.upperLimit + "/" + c.options.lowerLimit;
        CGraphWnd graphs(kReportGraphCapacity);
        BuildHistoryGraph(report, c.options, graphs);
        EXPECT_EQ(graphs.GetGraphCount(), c.count) << what;
        if (c.upperSlot >= 0) {
            const CGraphProps* g = graphs.GetGraph(c.upperSlot);
            EXPECT_EQ(g->m_strTitle, "Upper Limit");
            EXPECT_EQ(g->m_color, (GraphColor{255, 0, 255}));
            EXPECT_EQ(PointsOf(graphs, c.upperSlot), (Points{{0, c.upper}, {1, c.upper}, {2, c.upper}})) << what;
        }
        if (c.lowerSlot >= 0) {
            const CGraphProps* g = graphs.GetGraph(c.lowerSlot);
            EXPECT_EQ(g->m_strTitle, "Lower Limit");
            EXPECT_EQ(g->m_color, (GraphColor{0, 255, 255}));
            EXPECT_EQ(PointsOf(graphs, c.lowerSlot), (Points{{0, c.lower}, {1, c.lower}, {2, c.lower}})) << what;
        }
        EXPECT_EQ(graphs.Ranges().yFrom, c.yFrom) << what;
        EXPECT_EQ(graphs.Ranges().yTo, c.yTo) << what;
    }
}

TEST(HistoryGraph, LabelFactorIsTheTimeStepOrOne)
{
    const struct {
        std::string timeStepLine;
        float factor;
    } cases[] = {{"Time Step = 10 s   Noise Event Thr = 85 dB", 10.0f},
                 {"Time Step = 0.5 s   Noise Event Thr = 85 dB", 0.5f},
                 {"Time Step = 0 s   Noise Event Thr = 85 dB", 1.0f},
                 {"Time Step = s   Noise Event Thr = 85 dB", 1.0f},
                 {"Time Step 1 s   Noise Event Thr 85 dB", 1.0f}};
    for (const auto& c : cases) {
        const Report report = LeqRecord(HistoryBody(Levels(40, 75.0)), kHistoryTable, 0, Revision::New, c.timeStepLine);
        CGraphWnd graphs(kReportGraphCapacity);
        BuildHistoryGraph(report, kSamplesAxis, graphs);
        EXPECT_EQ(graphs.GetLabelFactor(), c.factor) << c.timeStepLine;
        // Ticks every 2 rows (exponent 1): with a step of 0 every label would read 0.0.
        const AxesSummary axes = DescribeGraphAxes(graphs, 600, 400, 96, SerifRulerTextWidth(96));
        ASSERT_GE(axes.x.ticks.size(), 3u) << c.timeStepLine;
        EXPECT_EQ(axes.x.ticks[2].label, HorizontalLabelText(axes.x.ticks[2].value, 1, c.factor)) << c.timeStepLine;
        EXPECT_NE(axes.x.ticks[2].label, "0.0") << c.timeStepLine;
    }
}

TEST(HistoryGraph, BadInputGivesAUsableModel)
{
    const struct {
        const char* what;
        std::vector<std::string> body;
        std::size_t dataPoints;
    } cases[] = {
        {"no rows (statistics only)", StatisticsBody({"  75.0    3.0 |*"}), 0},
        {"the start row alone", {"12 MAY 24 @ 10:30:00"}, 0},
        {"every level a break", {"12 MAY 24 @ 10:30:00", "12 MAY 24 @ 10:31:00", "12 MAY 24 @ 10:32:00"}, 0},
        // "-5.0" is not a level the instrument writes: a gap, not a point.
        {"levels outside the range", {"12 MAY 24 @ 10:30:00", "   0.0", "   999.9", "   -5.0"}, 2},
    };
    for (const auto& c : cases) {
        CGraphWnd graphs(kReportGraphCapacity);
        BuildHistoryGraph(LeqRecord(c.body, kHistoryTable), {true, "90", "x", TimeAxis::Samples}, graphs);
        EXPECT_EQ(PointsOf(graphs, 0).size(), c.dataPoints) << c.what;
        EXPECT_TRUE(AllFinite(graphs)) << c.what;
        EXPECT_FALSE(PointsOf(graphs, 1).empty()) << c.what;
    }
}

}  // namespace
}  // namespace sonara4
