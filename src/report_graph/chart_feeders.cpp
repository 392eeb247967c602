#include "report_graph/chart_feeders.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>

#include <climits>

#include "data/report.h"
#include "report_graph/spectrum_band_label.h"

namespace sonara4 {

namespace {

constexpr int kStatisticsClasses = 36;
constexpr int kClassWidth = 2;
// The classes run from 5 dB below the measuring range to 5 dB above it.
constexpr double kClassMargin = 5.0;
constexpr GraphColor kBarColor{0, 0, 255};

// A bar value the chart can scale: a number beyond the range of float is held at its end.
float BarValue(double value)
{
    return static_cast<float>(std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

// The label of a level class: its text without "d", "B" and spaces.
std::string ClassLabel(const StatisticsClass& row)
{
    std::string text = row.levelText;
    std::erase_if(text, [](char c) { return c == 'd' || c == 'B' || c == ' '; });
    return text;
}

// The whole decibels of a level class, toward zero, as a class of the chart is named.
long long WholeDecibels(double level)
{
    if (!(std::fabs(level) < 1e18)) return level > 0 ? LLONG_MAX : (level < 0 ? LLONG_MIN : 0);
    return static_cast<long long>(level);
}

// Whether every row falls on its own 2 dB class, in ascending order of class.
bool RowsOnTheClasses(const std::vector<StatisticsClass>& rows, long long lowestClass)
{
    long long next = lowestClass;  // the lowest class the next row may fall on
    for (const StatisticsClass& row : rows) {
        const long long level = WholeDecibels(row.level);
        const long long highestClass = lowestClass + static_cast<long long>(kClassWidth) * (kStatisticsClasses - 1);
        if (level < next || level > highestClass || (level - lowestClass) % kClassWidth != 0) return false;
        next = level + kClassWidth;
    }
    return true;
}

}  // namespace

ChartFeedResult FeedStatisticsChart(const Report& report, ChartModel& chart)
{
    chart.RemoveAllItems();
    chart.min = 0.0f;
    chart.max = 100.0f;
    chart.percent = true;
    chart.barPitch = 12;
    chart.unit = "dB";

    const std::vector<StatisticsClass>& rows = report.statistics;
    const auto lowestClass = static_cast<long long>(report.header.range.lower - kClassMargin);
    if (!RowsOnTheClasses(rows, lowestClass)) {
        // Classes of another width or start: each row keeps its own bar, in the table's order,
        // so that the chart shows all of the distribution.
        chart.barPerRow = true;
        for (const StatisticsClass& row : rows) {
            chart.AddItem(ClassLabel(row), BarValue(row.percent), kBarColor, -1);
            chart.items.back().tableValue = row.percent;
        }
        return {};
    }
    std::size_t j = 0;
    for (int i = 0; i < kStatisticsClasses; ++i) {
        const long long level = lowestClass + static_cast<long long>(kClassWidth) * i;
        if (j < rows.size() && WholeDecibels(rows[j].level) == level) {
            chart.AddItem(ClassLabel(rows[j]), BarValue(rows[j].percent), kBarColor, -1);
            chart.items.back().tableValue = rows[j].percent;
            ++j;
        } else {
            chart.AddItem(std::to_string(level), 0.0f, kBarColor, -1);
        }
    }
    return {};
}

ChartFeedResult FeedSpectrumChart(const Report& report, ChartModel& chart)
{
    const MeasuringRange range = report.header.range;
    chart.min = static_cast<float>(range.lower);
    chart.max = static_cast<float>(range.upper);
    chart.RemoveAllItems();
    chart.percent = false;

    for (const SpectrumBand& band : report.spectrum) {
        // A band at or below the floor (or not a number) stands at the floor, marked under range.
        const bool underRange = !(band.level > chart.min);
        chart.AddItem(SpectrumBandLabel(band.bandText), underRange ? chart.min : BarValue(band.level), kBarColor, -1);
        chart.items.back().underRange = underRange;
        chart.items.back().tableValue = band.level;
    }

    chart.barPitch = 15;
    chart.unit = "Hz";
    return {};
}

}  // namespace sonara4
