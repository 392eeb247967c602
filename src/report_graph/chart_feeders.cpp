#include "report_graph/chart_feeders.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>

#include "base/numeric_value.h"
#include "data/measuring_range.h"
#include "data/report.h"
#include "report_graph/spectrum_band_label.h"

namespace sonara4 {

namespace {

constexpr int kStatisticsClasses = 36;
constexpr int kClassWidth = 2;
// The classes run from 5 dB below the measuring range to 5 dB above it.
constexpr double kClassMargin = 5.0;
constexpr GraphColor kBarColor{0, 0, 255};

bool IsTableRow(std::string_view row) { return row.find('#') != std::string_view::npos; }

// A bar value the chart can scale: a number beyond the range of float is held at its end.
float BarValue(double value)
{
    return static_cast<float>(std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

// The level class text of a statistics row: its left part without "d", "B" and spaces.
std::string LevelText(std::string_view row)
{
    std::string text = Report::LeftCell(row);
    std::erase_if(text, [](char c) { return c == 'd' || c == 'B' || c == ' '; });
    return text;
}

}  // namespace

ChartFeedResult FeedStatisticsChart(const Report& report, Revision revision, ChartModel& chart)
{
    chart.RemoveAllItems();
    chart.min = 0.0f;
    chart.max = 100.0f;
    chart.percent = true;

    ChartFeedResult result;
    const ReportRows& rows = report.rows;
    const auto lowestClass = static_cast<long long>(MeasuringRangeOf(report, revision).lower - kClassMargin);
    std::size_t j = 0;
    for (int i = 0; i < kStatisticsClasses; ++i) {
        const long long level = lowestClass + static_cast<long long>(kClassWidth) * i;
        // Rows below this class (off the classes, or out of order) can never land on a bar.
        while (j < rows.size() && (!IsTableRow(rows[j]) || IntegerValue(LevelText(rows[j])) < level)) {
            ++result.unshownRows;
            ++j;
        }
        if (j < rows.size() && IntegerValue(LevelText(rows[j])) == level) {
            chart.AddItem(LevelText(rows[j]), BarValue(NumericValue(Report::RightCell(rows[j]))), kBarColor, -1);
            ++j;
        } else {
            chart.AddItem(std::to_string(level), 0.0f, kBarColor, -1);
        }
    }
    result.unshownRows += static_cast<int>(rows.size() - j);
    chart.unshownRows = result.unshownRows;

    chart.barPitch = 12;
    chart.unit = "dB";
    return result;
}

ChartFeedResult FeedSpectrumChart(const Report& report, Revision revision, ChartModel& chart)
{
    const MeasuringRange range = MeasuringRangeOf(report, revision);
    chart.min = static_cast<float>(range.lower);
    chart.max = static_cast<float>(range.upper);
    chart.RemoveAllItems();
    chart.percent = false;

    ChartFeedResult result;
    for (const std::string_view row : report.rows) {
        if (!IsTableRow(row)) {
            ++result.unshownRows;
            continue;
        }
        const double level = NumericValue(Report::RightCell(row));
        const float value = level > chart.min ? BarValue(level) : chart.min;
        chart.AddItem(SpectrumBandLabel(Report::LeftCell(row)), value, kBarColor, -1);
    }
    // The chart's note tells of rows off the 2 dB level classes, which a spectrum does not have.
    chart.unshownRows = 0;

    chart.barPitch = 15;
    chart.unit = "Hz";
    return result;
}

}  // namespace sonara4
