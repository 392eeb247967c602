#include "report_graph/chart_value_labels.h"

#include <algorithm>

namespace sonara4 {

std::vector<std::string> ChartValueLabels(const ChartModel& chart, ChartLabelUse use)
{
    std::vector<std::string> labels;
    const int divisions = std::max(chart.divisions, 1);
    const float span = chart.max - chart.min;
    const bool withDb = use == ChartLabelUse::Copy || chart.unit == "Hz";
    for (int i = 0; i <= divisions; ++i) {
        // The screen and the page compute span * i / N + min, the clipboard min + span * i / N;
        // both are truncated toward zero.
        const float value = use == ChartLabelUse::Copy ? chart.min + span * static_cast<float>(i) / divisions
                                                       : span * static_cast<float>(i) / divisions + chart.min;
        std::string text = std::to_string(TruncateToInt(value));
        if (withDb) {
            text += " dB";
        }
        if (chart.percent) {
            text += "%";
        }
        labels.push_back(std::move(text));
    }
    return labels;
}

}  // namespace sonara4
