#include "report_graph/report_graph_choice.h"

#include "report_graph/history_graph.h"
#include "report_graph/reverb_graph.h"

namespace sonara4 {

ReportGraphStyle GraphStyleOf(int program, int leqView, Revision revision)
{
    if (program == 1) return leqView == 1 ? ReportGraphStyle::StatisticsChart : ReportGraphStyle::HistoryGraph;
    if (program == 2) return ReportGraphStyle::SpectrumChart;
    if (program == ReverbProgram(revision)) return ReportGraphStyle::ReverbGraph;
    return ReportGraphStyle::None;
}

bool BuildReportGraph(ReportGraphStyle style, const Report& report, const ReportGraphOptions& options,
                      CGraphWnd& graphs)
{
    switch (style) {
    case ReportGraphStyle::HistoryGraph: BuildHistoryGraph(report, options, graphs); return true;
    case ReportGraphStyle::ReverbGraph: BuildReverbGraph(report, options, graphs); return true;
    default: return false;
    }
}

std::optional<ChartFeedResult> FeedReportChart(ReportGraphStyle style, const Report& report, Revision revision,
                                               ChartModel& chart)
{
    switch (style) {
    case ReportGraphStyle::StatisticsChart: return FeedStatisticsChart(report, revision, chart);
    case ReportGraphStyle::SpectrumChart: return FeedSpectrumChart(report, revision, chart);
    default: return std::nullopt;
    }
}

}  // namespace sonara4
