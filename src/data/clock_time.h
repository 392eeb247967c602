#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sonara4 {

// The instrument's clock is local time without a zone and without daylight-saving
// shifts, so a clock time is held as a plain count of seconds from 1970/01/01 00:00:00 on
// that clock (every day 86 400 s long). Differences of two clock times are durations.

// The clock time of a converted date ("2024/05/12  10:45:00": year/month/day, spaces, and
// hours:minutes:seconds), or nothing when the text is not a date and time of that form
// or names no real day.
std::optional<double> ClockTimeOfDate(std::string_view convertedDate);

// "2024/05/12 10:45:00" for a clock time; the seconds keep their fraction when they
// have one ("10:45:00.5").
std::string ClockTimeText(double clockTime);

}  // namespace sonara4
