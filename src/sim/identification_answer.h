#pragma once

#include <string>

#include "sim/sim_options.h"

namespace sonara4::sim {

// The bytes the simulated instrument sends back to an identification request, by revision
// and mode. The new revision names its model and its firmware after "REV." with a blank
// before the CR LF, so the host, which drops the character before the CR LF, shows the
// firmware text whole. The old revision does not name its model; it answers with a status
// text of more than 10 bytes.
std::string IdentificationAnswer(const SimOptions& options);

}  // namespace sonara4::sim
