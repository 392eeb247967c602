#pragma once

#include <cstddef>

#include "report_graph/chart_model.h"

namespace sonara4 {

// Which bars carry their label on the screen and on the printed page: every third bar of a
// spectrum ("Hz"), every second bar of a statistics chart ("dB"), none for another unit.
// The step between labelled bars; 0 when no bar is labelled.
int BarLabelStep(const ChartModel& chart);
// Whether bar k carries its label.
bool IsBarLabelShown(const ChartModel& chart, std::size_t k);

}  // namespace sonara4
