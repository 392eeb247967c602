#pragma once

#include <optional>

#include "base/revision.h"
#include "report_graph/chart_feeders.h"
#include "report_graph/report_graph_options.h"

namespace sonara4 {

class CGraphWnd;
struct Report;

// What graph mode shows for a report: a line graph (history or reverberation decay), a bar
// chart (statistics or spectrum), or nothing.
enum class ReportGraphStyle { None, HistoryGraph, ReverbGraph, StatisticsChart, SpectrumChart };

// The style for the report's program and the Leq view (program 1: 0 history, 1 statistics).
// The reverberation program is 4 in the new build and 3 in the old one; the other
// reverberation program number shows nothing.
ReportGraphStyle GraphStyleOf(int program, int leqView, Revision revision);

inline bool IsLineGraph(ReportGraphStyle style)
{
    return style == ReportGraphStyle::HistoryGraph || style == ReportGraphStyle::ReverbGraph;
}
inline bool IsBarChart(ReportGraphStyle style)
{
    return style == ReportGraphStyle::StatisticsChart || style == ReportGraphStyle::SpectrumChart;
}

// Runs the builder of a line graph style on a new graph window model; false (nothing built)
// for another style.
bool BuildReportGraph(ReportGraphStyle style, const Report& report, const ReportGraphOptions& options,
                      CGraphWnd& graphs);

// Runs the feeder of a bar chart style; nothing (chart untouched) for another style.
std::optional<ChartFeedResult> FeedReportChart(ReportGraphStyle style, const Report& report, Revision revision,
                                               ChartModel& chart);

}  // namespace sonara4
