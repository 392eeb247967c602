#include "report_graph/report_graph_choice.h"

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
    case ReportKind::SingleData:
    case ReportKind::None: break;
    }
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

std::optional<ChartFeedResult> FeedReportChart(ReportGraphStyle style, const Report& report, ChartModel& chart)
{
    switch (style) {
    case ReportGraphStyle::StatisticsChart: return FeedStatisticsChart(report, chart);
    case ReportGraphStyle::SpectrumChart: return FeedSpectrumChart(report, chart);
    default: return std::nullopt;
    }
}

}  // namespace sonara4
