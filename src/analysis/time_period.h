#pragma once

#include <vector>

namespace sonara4 {

// A stretch of a report's time axis, [from, to) in seconds from the report's first start.
struct TimePeriod {
    double from = 0.0;
    double to = 0.0;

    bool Holds(double t) const { return from <= t && t < to; }
    bool IsEmpty() const { return !(from < to); }
    double Length() const { return IsEmpty() ? 0.0 : to - from; }
};

// The periods sorted by start, overlapping or touching ones joined and empty ones left
// out, so that a time lies in at most one of them.
std::vector<TimePeriod> MergedPeriods(std::vector<TimePeriod> periods);

}  // namespace sonara4
