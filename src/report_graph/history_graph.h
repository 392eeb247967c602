#pragma once

#include "report_graph/report_graph_options.h"

namespace sonara4 {

class CGraphWnd;
struct Report;

// Builds the graph window model of a Leq history (program 1, history table) on a new model
// of kReportGraphCapacity slots: one point per level row and a break in the data line at every
// row that is no level (a further block start, a line that is not a level), the
// measuring-range lines, the limit lines, the fit to the whole page and the ruler's labels.
// On the clock and elapsed axes a row's x is its time in seconds from the report's first start
// (the ruler at round clock times, or in s / min / h); on the samples axis x = row - 1 (row 0
// is the first start row) and the labels count in the report's time step. The caller also
// sets the point readout's last start row back to 0.
void BuildHistoryGraph(const Report& report, const ReportGraphOptions& options, CGraphWnd& graphs);

// Factor of the history's x labels: the value of the Time Step cell, or 1 when the report
// has none (no cell, 0, or no usable number), so that the labels still count rows.
float HistoryLabelFactor(const Report& report);

// The axis a history is shown on when wanted is asked for: the samples axis when the report
// has no usable time step (its levels have no times), wanted otherwise.
TimeAxis HistoryAxisShown(const Report& report, TimeAxis wanted);

}  // namespace sonara4
