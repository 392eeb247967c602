/*
 * Describes a bar chart's axes as data, taking labels and spacing from the helpers that the screen
 * drawing uses, so that both show the same labels.
 */
#include <algorithm>

#include "report_graph/axes_summary.h"
#include "report_graph/chart_bar_labels.h"
#include "report_graph/chart_value_labels.h"

namespace sonara4 {

AxesSummary DescribeChartAxes(const ChartModel& chart, int screenWidth)
{
    AxesSummary axes;
    axes.x = {0.0, static_cast<double>(chart.items.size()), std::nullopt, {}};
    axes.y = {chart.min, chart.max, std::nullopt, {}};
    if (chart.items.empty()) return axes;

    axes.x.caption = chart.unit;
    const auto step = static_cast<std::size_t>(ScreenBarLabelStep(chart, ScreenBarPitch(chart, screenWidth)));
    for (std::size_t k = 0; k < chart.items.size(); ++k) {
        // Testing the step first avoids a modulo by zero when no bar is labelled.
        const bool shown = step > 0 && k % step == 0;
        axes.x.ticks.push_back({static_cast<double>(k), shown ? std::optional(chart.items[k].label) : std::nullopt});
    }
    const std::vector<std::string> labels = ChartValueLabels(chart, ChartLabelUse::Screen);
    const int divisions = std::max(chart.divisions, 1);
    const double span = static_cast<double>(chart.max) - chart.min;
    // There are divisions + 1 labels, so the last tick lands on max: 0 to 100 in 4 divisions gives
    // 0, 25, 50, 75, 100.
    for (std::size_t i = 0; i < labels.size(); ++i)
        axes.y.ticks.push_back({chart.min + span * static_cast<double>(i) / divisions, labels[i]});
    return axes;
}

}  // namespace sonara4
