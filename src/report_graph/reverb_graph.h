#pragma once

#include "report_graph/report_graph_options.h"

namespace sonara4 {

class CGraphWnd;
struct Report;

// Factor of a reverberation graph's x labels: one row per 1.25 ms.
inline constexpr float kReverbLabelFactor = 1.25f;

// Builds the graph window model of a reverberation decay on a new model of
// kReportGraphCapacity slots: one point per row, the measuring-range lines, the limit lines and
// the fit to the whole page. On the clock and elapsed axes a row stands at its time in ms and
// the ruler reads ms; on the samples axis at x = row with the label factor 1.25.
void BuildReverbGraph(const Report& report, const ReportGraphOptions& options, CGraphWnd& graphs);

}  // namespace sonara4
