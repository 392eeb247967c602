#pragma once

#include "base/revision.h"
#include "report_graph/chart_model.h"

namespace sonara4 {

struct Report;

// What a feeder could not put on the chart: rows that fit no bar (a statistics row off the
// 2 dB classes, out of order or outside them; a row that is no table row), so that the chart
// can tell the user that it shows less than the table.
struct ChartFeedResult {
    int unshownRows = 0;
};

// A Leq statistics table as 36 bars of 2 dB level classes from 75 - G to 145 - G (old
// build 65 - G to 135 - G), each with the percentage of its row or 0 when no row falls on
// it; value axis 0 to 100 %, bar pitch 12, unit "dB". The rows are read in order: a row whose
// level lies below the class being filled, or off the classes, is passed over and counted,
// and the count is also the chart's unshownRows (the chart window notes it).
ChartFeedResult FeedStatisticsChart(const Report& report, ChartModel& chart);

// A frequency spectrum as one bar per band row, labelled with the band (SpectrumBandLabel),
// over the measuring range 80 - G to 140 - G (old build 70 - G to 130 - G); a level not above
// the lower end shows at the lower end. No percent sign, bar pitch 15, unit "Hz"; the chart's
// unshownRows is 0 (its note is about level classes).
ChartFeedResult FeedSpectrumChart(const Report& report, ChartModel& chart);

}  // namespace sonara4
