#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sonara4 {

// A time on a report's time axis as a user types it, in seconds from the report's first
// start:
//   "123.5s"               seconds from the report's first start;
//   "YYYY/MM/DD HH:MM:SS"  a clock time;
//   "HH:MM:SS"             that time of day, its first occurrence at or after the report's
//                          first start.
// firstClock is the clock time of that start (NaN when it has no readable date: then only
// seconds can be given). Nothing, with the reason in problem, for any other text.
std::optional<double> ReportSecondsOfText(std::string_view text, double firstClock, std::string& problem);

}  // namespace sonara4
