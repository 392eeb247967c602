#pragma once

#include <optional>
#include <ostream>
#include <vector>

#include "analysis/day_evening_night.h"
#include "analysis/period_numbers.h"
#include "analysis/quantity_names.h"
#include "data/marks_file.h"

namespace sonara4::cli {

// What sonara4-cli stats found for one report: the period's numbers, and its hours and Lden
// when asked for.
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

// One JSON object: the keys of the whole period, "hours" and "lden" when asked for.
void PrintStatsJson(const StatsResult& result, std::ostream& out);
// A header line, then one row per period: the whole period, its hours, and with Lden the
// day, evening and night and a row "lden" whose leq_db is Lden.
void PrintStatsCsv(const StatsResult& result, std::ostream& out);

}  // namespace sonara4::cli
