#include "report_graph/chart_bar_labels.h"

namespace sonara4 {

int BarLabelStep(const ChartModel& chart)
{
    if (chart.unit == "Hz") return 3;
    if (chart.unit == "dB") return 2;
    return 0;
}

bool IsBarLabelShown(const ChartModel& chart, std::size_t k)
{
    const int step = BarLabelStep(chart);
    return step > 0 && k % static_cast<std::size_t>(step) == 0;
}

}  // namespace sonara4
