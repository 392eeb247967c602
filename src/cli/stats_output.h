#pragma once

#include <ostream>

#include "export/period_stats_csv.h"

namespace sonara4::cli {

// One JSON object: the keys of the whole period, "hours" and "lden" when asked for.
void PrintStatsJson(const StatsResult& result, std::ostream& out);

}  // namespace sonara4::cli
