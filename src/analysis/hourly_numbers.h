#pragma once

#include <vector>

#include "analysis/period_numbers.h"

namespace sonara4 {

// The clock hours that hold level slots of period (an hour that falls wholly in a pause
// between blocks is left out), in order, each with the numbers of its part inside the
// period. Empty when the report's start has no readable date (no clock to cut hours by).
std::vector<PeriodNumbers> HourlyNumbers(PeriodCalculator& calculator, TimePeriod period,
                                         const std::vector<TimePeriod>& exclusions);

}  // namespace sonara4
