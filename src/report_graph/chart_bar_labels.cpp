#include "report_graph/chart_bar_labels.h"

#include <algorithm>

namespace sonara4 {

namespace {

// Room kept right of the last bar for the unit ("Hz", "dB") drawn 20 pixels from the right edge.
constexpr int kUnitRoom = 30;
// Rough advance of one character of the 14-pixel bar label font, for choosing the label step.
constexpr int kLabelCharWidth = 8;

}  // namespace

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

int ScreenBarPitch(const ChartModel& chart, int clientWidth)
{
    const int count = static_cast<int>(chart.items.size());
    if (count == 0) return chart.barPitch;
    const int room = clientWidth - chart.leftMargin - 4 - kUnitRoom;
    return std::max(chart.barPitch, room / count);
}

int ScreenBarLabelStep(const ChartModel& chart, int pitch)
{
    const int most = BarLabelStep(chart);
    if (most <= 0) return 0;
    std::size_t widest = 0;
    for (const ChartItem& item : chart.items) widest = std::max(widest, item.label.size());
    const int needed = static_cast<int>(widest) * kLabelCharWidth;
    for (int step = 1; step < most; ++step)
        if (step * pitch - 2 >= needed) return step;
    return most;
}

}  // namespace sonara4
