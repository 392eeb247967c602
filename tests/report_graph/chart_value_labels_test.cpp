// The value-axis labels of the bar chart on the screen, the page and the clipboard picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_graph/chart_value_labels.h"

namespace sonara4 {
namespace {

using Labels = std::vector<std::string>;

ChartModel Chart(float min, float max, int divisions, const char* unit, bool percent)
{
    ChartModel chart;
    chart.min = min;
    chart.max = max;
    chart.divisions = divisions;
    chart.unit = unit;
    chart.percent = percent;
    return chart;
}

TEST(ChartValueLabels, SpectrumAndStatisticsAxesOnEachDrawing)
{
    const struct {
        ChartModel chart;
        ChartLabelUse use;
        Labels expected;
    } cases[] = {
        // A spectrum for a gain of 20 (60 to 120 dB) reads in dB everywhere.
        {Chart(60, 120, 4, "Hz", false), ChartLabelUse::Screen, {"60 dB", "75 dB", "90 dB", "105 dB", "120 dB"}},
        {Chart(60, 120, 4, "Hz", false), ChartLabelUse::Print, {"60 dB", "75 dB", "90 dB", "105 dB", "120 dB"}},
        {Chart(60, 120, 4, "Hz", false), ChartLabelUse::Copy, {"60 dB", "75 dB", "90 dB", "105 dB", "120 dB"}},
        // Statistics in percent; the clipboard picture puts " dB" before the "%".
        {Chart(0, 100, 4, "dB", true), ChartLabelUse::Screen, {"0%", "25%", "50%", "75%", "100%"}},
        {Chart(0, 100, 4, "dB", true), ChartLabelUse::Print, {"0%", "25%", "50%", "75%", "100%"}},
        {Chart(0, 100, 4, "dB", true), ChartLabelUse::Copy, {"0 dB%", "25 dB%", "50 dB%", "75 dB%", "100 dB%"}},
        // Fractions are truncated toward zero, below zero too.
        {Chart(-10, 0, 3, "dB", false), ChartLabelUse::Screen, {"-10", "-6", "-3", "0"}},
        {Chart(0, 10, 3, "dB", false), ChartLabelUse::Screen, {"0", "3", "6", "10"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ChartValueLabels(c.chart, c.use), c.expected) << c.chart.unit;
}

TEST(ChartValueLabels, DegenerateAxesStillGiveLabels)
{
    // No divisions counts as one interval; an absurd range saturates instead of overflowing.
    EXPECT_EQ(ChartValueLabels(Chart(0, 100, 0, "dB", false), ChartLabelUse::Screen), (Labels{"0", "100"}));
    EXPECT_EQ(ChartValueLabels(Chart(50, 50, 2, "dB", false), ChartLabelUse::Screen), (Labels{"50", "50", "50"}));
    EXPECT_EQ(ChartValueLabels(Chart(-1e30f, 1e30f, 1, "dB", false), ChartLabelUse::Screen),
              (Labels{"-1000000000", "1000000000"}));
}

}  // namespace
}  // namespace sonara4
