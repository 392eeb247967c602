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

// The horizontal distance between bars on a screen of that width: the bars spread over the
// width right of the value labels (room kept for the unit), the chart's bar pitch at the least.
int ScreenBarPitch(const ChartModel& chart, int clientWidth);
// The step between labelled bars on the screen at that pitch: every bar when the labels fit,
// at most BarLabelStep when the bars stand close; 0 when no bar is labelled.
int ScreenBarLabelStep(const ChartModel& chart, int pitch);

}  // namespace sonara4
