#pragma once

#include <optional>

#include "base/revision.h"
#include "data/report_kind.h"
#include "report_graph/chart_feeders.h"
#include "report_graph/report_graph_options.h"

namespace sonara4 {

class CGraphWnd;
struct Report;

// What graph mode shows for a report: a line graph (history or reverberation decay), a bar
// chart (statistics or spectrum), or nothing.
enum class ReportGraphStyle { None, HistoryGraph, ReverbGraph, StatisticsChart, SpectrumChart };

// The style for a report's kind.
ReportGraphStyle GraphStyleOf(ReportKind kind);

inline bool IsLineGraph(ReportGraphStyle style)
{
    return style == ReportGraphStyle::HistoryGraph || style == ReportGraphStyle::ReverbGraph;
}
inline bool IsBarChart(ReportGraphStyle style)
{
    return style == ReportGraphStyle::StatisticsChart || style == ReportGraphStyle::SpectrumChart;
}

// Runs the builder of a line graph style on a new graph window model and offers the time
// axes (clock, elapsed, samples) as the model's x axis choices: choosing one rebuilds the
// graphs on it (the report must outlive the model). False (nothing built) for another style.
bool BuildReportGraph(ReportGraphStyle style, const Report& report, const ReportGraphOptions& options,
                      CGraphWnd& graphs);

// Runs the feeder of a bar chart style; nothing (chart untouched) for another style.
std::optional<ChartFeedResult> FeedReportChart(ReportGraphStyle style, const Report& report, ChartModel& chart);

}  // namespace sonara4
