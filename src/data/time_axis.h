#pragma once

#include <optional>
#include <string_view>

namespace sonara4 {

// What the x axis of a report graph counts: the instrument's clock (x in seconds from the
// report's first start, ticks at round clock times), the time elapsed since that start (the
// same x, ticks in s, min or h), or the samples (x = table row, the instrument's own view).
enum class TimeAxis { Clock, Elapsed, Samples };

// "clock", "elapsed", "samples".
const char* TimeAxisName(TimeAxis axis);
// The axis of one of those names; nothing for any other text.
std::optional<TimeAxis> ParseTimeAxis(std::string_view name);

}  // namespace sonara4
