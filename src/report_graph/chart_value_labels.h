#pragma once

#include <string>
#include <vector>

#include "report_graph/chart_model.h"

namespace sonara4 {

// Where the value-axis labels of a bar chart are drawn. The screen and the printed page
// label a spectrum axis "60 dB" and a statistics axis "25%"; the clipboard picture puts
// " dB" after every label.
enum class ChartLabelUse { Screen, Copy, Print };

// The divisions + 1 value-axis labels, from the bottom (min) to the top (max).
std::vector<std::string> ChartValueLabels(const ChartModel& chart, ChartLabelUse use);

}  // namespace sonara4
