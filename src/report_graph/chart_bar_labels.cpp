#include "report_graph/chart_bar_labels.h"

namespace sonara4 {

bool IsBarLabelShown(const ChartModel& chart, std::size_t k)
{
    if (chart.unit == "Hz") return k % 3 == 0;
    if (chart.unit == "dB") return k % 2 == 0;
    return false;
}

}  // namespace sonara4
