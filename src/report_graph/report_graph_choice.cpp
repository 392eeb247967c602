/*
 * Picks the graph style for a report kind and runs the matching builder or feeder. A line graph is
 * built into the graph window model, which then gets a list of time axes; choosing one empties the
 * model and builds the graph again with that axis. Bar charts go through FeedReportChart instead
 * and have no axis choice.
 */
#include "report_graph/report_graph_choice.h"

#include <string>
#include <vector>

#include "data/report.h"
#include "graph/graph_wnd.h"
#include "report_graph/history_graph.h"
#include "report_graph/reverb_graph.h"

namespace sonara4 {

ReportGraphStyle GraphStyleOf(ReportKind kind)
{
    switch (kind) {
    case ReportKind::LeqHistory: return ReportGraphStyle::HistoryGraph;
    case ReportKind::LeqStatistic: return ReportGraphStyle::StatisticsChart;
    case ReportKind::Spectrum: return ReportGraphStyle::SpectrumChart;
    case ReportKind::Reverb: return ReportGraphStyle::ReverbGraph;
    // Listed without a default label, so that a compiler can warn when a new kind has no style
    // yet.
    case ReportKind::SingleData:
    case ReportKind::None: break;
    }
    return ReportGraphStyle::None;
}

namespace {

// The order is that of the offered names, so a choice number is an index here: 1 means Elapsed.
constexpr TimeAxis kOfferedAxes[] = {TimeAxis::Clock, TimeAxis::Elapsed, TimeAxis::Samples};

void RunLineGraphBuilder(ReportGraphStyle style, const Report& report, const ReportGraphOptions& options,
                         CGraphWnd& graphs)
{
    // Any style but HistoryGraph ends up in the reverberation builder, so callers must check
    // IsLineGraph first.
    if (style == ReportGraphStyle::HistoryGraph)
        BuildHistoryGraph(report, options, graphs);
    else
        BuildReverbGraph(report, options, graphs);
}

// Offers the time axes on the model; choosing another one builds the graph again on it.
void OfferTimeAxes(ReportGraphStyle style, const Report& report, const ReportGraphOptions& options, CGraphWnd& graphs)
{
    std::vector<std::string> names;
    int current = 0;
    for (const TimeAxis axis : kOfferedAxes) {
        // The size before the name is added is that name's index; an axis that is not offered
        // leaves the first one current.
        if (axis == options.timeAxis) current = static_cast<int>(names.size());
        names.emplace_back(TimeAxisName(axis));
    }
    graphs.SetXAxisChoices(std::move(names), current, [style, &report, options, &graphs](int choice) {
        // The options are captured by value, so a rebuild changes only the time axis and keeps the
        // limits and other settings of the first build.
        ReportGraphOptions chosen = options;
        chosen.timeAxis = kOfferedAxes[choice];
        int slot = -1;
        // The builder adds its graphs anew, so the old ones have to go first or each curve would
        // appear twice.
        for (graphs.GetFirstGraph(slot); slot >= 0; graphs.GetNextGraph(slot)) graphs.RemoveGraph(slot, false);
        RunLineGraphBuilder(style, report, chosen, graphs);
        OfferTimeAxes(style, report, chosen, graphs);
        graphs.Redraw(-1);
    });
}

}  // namespace

bool BuildReportGraph(ReportGraphStyle style, const Report& report, const ReportGraphOptions& options,
                      CGraphWnd& graphs)
{
    if (!IsLineGraph(style)) return false;
    RunLineGraphBuilder(style, report, options, graphs);
    OfferTimeAxes(style, report, options, graphs);
    return true;
}

std::optional<ChartFeedResult> FeedReportChart(ReportGraphStyle style, const Report& report, ChartModel& chart)
{
    switch (style) {
    case ReportGraphStyle::StatisticsChart: return FeedStatisticsChart(report, chart);
    case ReportGraphStyle::SpectrumChart: return FeedSpectrumChart(report, chart);
    default: return std::nullopt;
    }
}

}  // namespace sonara4
