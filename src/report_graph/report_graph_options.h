#pragma once

#include <string>

#include "data/time_axis.h"

namespace sonara4 {

// What a report graph builder needs besides the report (which brings its own measuring range):
// the limit lines as the Limits dialog left them and the time axis the user chose.
// The caller (main window, CLI) fills it from its session state.
struct ReportGraphOptions {
    bool limitsShown = false;  // m_bLimitsShown
    std::string upperLimit;    // channel 1's upper limit text; empty: no upper limit line
    std::string lowerLimit;    // channel 1's lower limit text; empty: no lower limit line
    TimeAxis timeAxis = TimeAxis::Clock;  // what the x axis counts
};

}  // namespace sonara4
