#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/day_evening_night.h"
#include "analysis/period_numbers.h"
#include "analysis/quantity_names.h"
#include "data/marks_file.h"

namespace sonara4 {

// The numbers of a period of one report, and its hours and Lden when asked for: what
// sonara4-cli stats and the window's period panel export.
struct StatsResult {
    int section = 0;
    double firstClock = 0.0;  // clock time of the report's first start; NaN without a date
    PeriodNumbers whole;
    std::optional<std::vector<PeriodNumbers>> hours;
    std::optional<LdenNumbers> lden;
    QuantityNames names;
    double instrumentL10 = 0.0, instrumentL50 = 0.0, instrumentL90 = 0.0;  // NaN when not given
    std::vector<ExcludedPeriodMark> exclusions;
};

// A time of the report's axis as a clock time text; empty without a date.
std::string StatsTimeText(const StatsResult& result, double seconds);

// A header line, then one row per period: the whole period, its hours, and with Lden the
// day, evening and night and a row "lden" whose leq_db is Lden.
void PrintStatsCsv(const StatsResult& result, std::ostream& out);

}  // namespace sonara4
