#pragma once

#include "base/revision.h"
#include "report_graph/chart_model.h"

namespace sonara4 {

struct Report;

// Rows of the report a feeder put on no bar. Every row of a statistics table or spectrum gets
// a bar, so this stays 0; it is kept for the readers of the count (the CLI's JSON).
struct ChartFeedResult {
    int unshownRows = 0;
};

// A Leq statistics table. When every row lies on the instrument's own classes (36 classes of
// 2 dB from 75 - G to 145 - G, old build 65 - G to 135 - G), in ascending order: 36 bars, each
// with the percentage of its row or 0 when no row falls on it. Otherwise one bar per row, in
// the table's order, labelled with the row's level (barPerRow set), so that no row is left
// out. Value axis 0 to 100 %, bar pitch 12, unit "dB".
ChartFeedResult FeedStatisticsChart(const Report& report, ChartModel& chart);

// A frequency spectrum as one bar per band row, labelled with the band (SpectrumBandLabel),
// over the measuring range 80 - G to 140 - G (old build 70 - G to 130 - G); a level not above
// the lower end shows at the lower end, marked under range, and keeps its table value for the
// readout. No percent sign, bar pitch 15, unit "Hz".
ChartFeedResult FeedSpectrumChart(const Report& report, ChartModel& chart);

}  // namespace sonara4
