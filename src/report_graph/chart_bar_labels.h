#pragma once

#include <cstddef>

#include "report_graph/chart_model.h"

namespace sonara4 {

// Whether the screen shows the label under bar k: every third bar of a spectrum ("Hz"),
// every second bar of a statistics chart ("dB"), none for another unit.
bool IsBarLabelShown(const ChartModel& chart, std::size_t k);

}  // namespace sonara4
