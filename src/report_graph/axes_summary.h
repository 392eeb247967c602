#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graph/ruler_layout.h"
#include "report_graph/chart_model.h"

namespace sonara4 {

class CGraphWnd;

// One tick of an axis: its value and the label drawn at it (none where the label does not
// fit or is not drawn).
struct AxisTick {
    double value = 0.0;
    std::optional<std::string> label;
};

// What one axis of a graph window or bar chart shows: the value range, the caption (none
// when nothing is drawn) and the ticks in the order they are drawn.
struct AxisSummary {
    double from = 0.0;
    double to = 0.0;
    std::optional<std::string> caption;
    std::vector<AxisTick> ticks;
};

struct AxesSummary {
    AxisSummary x;
    AxisSummary y;
};

// The axes of a graph window of width x height pixels on a device of dpi pixels per inch,
// as its rulers lay them out (horizontal ruler across the top, vertical ruler down the left
// edge, both of the physical thickness): the shown ranges, the ruler captions ("sec E2",
// "dB") and every tick with the label the ruler draws there. textWidth measures a text in
// the ruler font whose cell is RulerMetrics(dpi).fontHeight high.
AxesSummary DescribeGraphAxes(const CGraphWnd& graphs, int width, int height, double dpi,
                              const TextWidthFn& textWidth);

// The axes of a bar chart on a screen of that width: x runs over the bars (bar k at k, range
// 0 to the bar count) with the labels drawn under them and the unit as caption; y over the
// value range with the value-axis labels at their levels. A chart without bars draws neither.
AxesSummary DescribeChartAxes(const ChartModel& chart, int screenWidth);

}  // namespace sonara4
