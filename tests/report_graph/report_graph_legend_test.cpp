// The names a report graph gives its lines: the legend of the screen and clipboard picture
// (every named line drawn) and the printed legend (channels, the limits drawn, the range).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/graph_legend.h"
#include "graph/graph_wnd.h"
#include "report_graph/history_graph.h"
#include "report_graph/report_graph_frame.h"
#include "report_graph/report_graph_legend.h"
#include "report_dumps.h"

namespace sonara4 {
namespace {

using namespace sonara4::testing;

constexpr GraphColor kBlue{0, 0, 255}, kRed{255, 0, 0}, kMagenta{255, 0, 255}, kCyan{0, 255, 255};

// Drops the colours, so a printed legend can be compared by wording and order alone.
std::vector<std::string> Texts(const std::vector<GraphLegendEntry>& entries)
{
    std::vector<std::string> texts;
    for (const GraphLegendEntry& e : entries) texts.push_back(e.text);
    return texts;
}

TEST(ReportGraphLegend, NamesTheMeasuringRangeAndOnlyTheLimitsDrawn)
{
    // Two graphs, the lower and the upper end of the range, carry this same title and colour, yet
    // each legend lists it once.
    const std::string range = "UnderFlow-OverFlow (measuring range)";
    // The first case fills in both limits but leaves them switched off: the texts "90" and "60"
    // alone must not produce an entry. The second leaves the lower limit blank, so only the upper
    // one is named.
    const struct {
        ReportGraphOptions options;
        std::vector<GraphLegendEntry> shown;
        // The order differs from the screen legend: limits come before the range here, while on
        // screen they follow it, as their slots do.
        std::vector<std::string> printed;
    } cases[] = {
        {{false, "90", "60"},
         {{"Channel 1", kBlue}, {range, kRed}},
         {"CH1: CH1", range}},
        {{true, "90", ""},
         {{"Channel 1", kBlue}, {range, kRed}, {"Upper Limit", kMagenta}},
         {"CH1: CH1", "Upper Limit", range}},
        {{true, "90", "60"},
         {{"Channel 1", kBlue}, {range, kRed}, {"Upper Limit", kMagenta}, {"Lower Limit", kCyan}},
         {"CH1: CH1", "Upper Limit", "Lower Limit", range}},
    };
    const Report report = LeqRecord(HistoryBody({75.0, 76.0, 77.0}), kHistoryTable);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.upperLimit + "/" + c.options.lowerLimit + (c.options.limitsShown ? " shown" : ""));
        CGraphWnd graphs(kReportGraphCapacity);
        BuildHistoryGraph(report, c.options, graphs);
        EXPECT_EQ(GraphLegendEntries(graphs), c.shown);
        const std::vector<GraphLegendEntry> printed = PrintedLegendEntries(graphs, {"CH1"});
        EXPECT_EQ(Texts(printed), c.printed);
        // The texts carry no colours, so the channel at the front and the range at the back are
        // checked for theirs here.
        EXPECT_EQ(printed.front().color, kBlue);
        EXPECT_EQ(printed.back().color, kRed);
    }
}

TEST(ReportGraphLegend, ALineHiddenOrWithoutPointsOrNameIsNotListed)
{
    CGraphWnd graphs;
    const int data = graphs.AddGraph(kBlue, "Data", false);
    // This line gets a point like the others, so being invisible is the only reason for it to be
    // left out.
    const int hidden = graphs.AddGraph(kMagenta, "Upper Limit", false);
    const int empty = graphs.AddGraph(kCyan, "Lower Limit", false);
    // Visible and with a point, but without a title there is nothing to list.
    const int mask = graphs.AddGraph({255, 255, 255}, "", false);
    const int low = graphs.AddGraph(kRed, "Range", false);
    const int high = graphs.AddGraph(kRed, "Range", false);
    for (const int slot : {data, hidden, mask, low, high}) graphs.AddPoint(slot, 1.0, 2.0, false);
    (void)empty;
    graphs.GetGraph(hidden)->m_bVisible = false;
    EXPECT_EQ(GraphLegendEntries(graphs), (std::vector<GraphLegendEntry>{{"Data", kBlue}, {"Range", kRed}}));
    EXPECT_FALSE(DrawsLineTitled(graphs, "Upper Limit"));
    // Both channel names passed in are printed, although the model holds a single "Data" line; the
    // hidden and the empty limit stay out.
    EXPECT_EQ(Texts(PrintedLegendEntries(graphs, {"CH1", "CH2"})), (std::vector<std::string>{"CH1: CH1", "CH2: CH2"}));
}

}  // namespace
}  // namespace sonara4
