#pragma once

#include "base/revision.h"

namespace sonara4 {

// Runs the desktop program for the given instrument revision: start-up in the current
// directory as the working folder, the main window, the event loop. Returns the exit code.
// A file named (Sonara4_N FILE) is opened as File > Open opens it.
// Options: --user-folder (the user's own working folder, prepared on first start) and
// --quit-after-first-paint (end once the main window is drawn, for the launch test).
int RunSonara4(int argc, char** argv, Revision revision);

}  // namespace sonara4
