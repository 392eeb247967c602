#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session_report/page_flow.h"
#include "session_report/session_report_content.h"

namespace sonara4 {

// The texts of a history's numbers as the session report sets them: "64.3 dB", "-" where a
// number does not exist.
std::string DecibelText(const std::optional<double>& value);
// "91.2 dB at 2024/05/12 10:30:05" (or at "12.0 s" without a date).
std::string LevelAtTimeText(const std::optional<LevelAtTime>& level);
// A time of the report's axis: its clock time, or seconds from the first start without a date.
std::string ReportTimeText(double firstClock, double seconds);

// The numbers table: one row a quantity, a column for all levels and, with marked periods,
// one for the levels outside them.
std::vector<FlowColumn> NumbersColumns(const HistorySummary& summary);
std::vector<std::vector<std::string>> NumbersRows(const HistorySummary& summary);

// The instrument's own L10, L50 and L90 of the report: "L10 70.1 dB, L50 65.0 dB, L90 58.2 dB".
std::string InstrumentPercentilesText(const HistorySummary& summary);

// The excluded periods: name, from, to.
std::vector<FlowColumn> ExclusionColumns();
std::vector<std::vector<std::string>> ExclusionRows(const HistorySummary& summary);

// The clock hours: from, to, levels, excluded levels, Leq, Lmax, Lmin, L10, L50, L90.
std::vector<FlowColumn> HourlyColumns(const HistorySummary& summary);
std::vector<std::vector<std::string>> HourlyRows(const HistorySummary& summary);

}  // namespace sonara4
