#pragma once

#include <string>

#include "base/revision.h"

namespace sonara4 {

// What a report graph builder needs besides the report: the build's revision (measuring
// range and reverberation program) and the limit lines as the Limits dialog left them.
// The caller (main window, CLI) fills it from its session state.
struct ReportGraphOptions {
    Revision revision = Revision::New;
    bool limitsShown = false;  // m_bLimitsShown
    std::string upperLimit;    // channel 1's upper limit text; empty: no upper limit line
    std::string lowerLimit;    // channel 1's lower limit text; empty: no lower limit line
};

}  // namespace sonara4
