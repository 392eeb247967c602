#pragma once

#include "report_graph/report_graph_options.h"

namespace sonara4 {

class CGraphWnd;
struct Report;

// Factor of a reverberation graph's x labels: one row per 1.25 ms.
inline constexpr float kReverbLabelFactor = 1.25f;

// Builds the graph window model of a reverberation decay on a new model of
// kReportGraphCapacity slots: one point per row at x = row, the measuring-range lines, the
// limit lines, the fit to the whole page and the label factor 1.25.
void BuildReverbGraph(const Report& report, const ReportGraphOptions& options, CGraphWnd& graphs);

}  // namespace sonara4
