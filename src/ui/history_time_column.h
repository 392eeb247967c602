#pragma once

#include <cstddef>
#include <string>

#include "base/translatable_text.h"
#include "data/report.h"

namespace sonara4 {

// The History Table's time column, beside Value: the time of each value, the start of the
// interval its level stands for.
inline constexpr const char* kHistoryTimeTitle = SONARA4_TR_NOOP("Report", "Time");

// Whether the report's table has the time column (a Leq history).
bool HasHistoryTimeColumn(const Report& report);

// The time of a history row: its clock time "YYYY/MM/DD HH:MM:SS", or, when its block's
// start has no readable date, the seconds from the report's first start ("90 s"). Empty
// for a block start (its row shows its date) and for a row that is not in the history.
std::string HistoryTimeText(const Report& report, std::size_t row);

}  // namespace sonara4
