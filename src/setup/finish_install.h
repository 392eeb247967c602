#pragma once

#include "setup/install_plan.h"

namespace sonara4 {

// Finish on the last page: with addDesktopEntry the desktop entry is recorded in the
// uninstall list and written; then every listed file that is a regular file becomes
// writable for its owner (files copied from a read-only medium arrive read-only).
void FinishInstall(const InstallPlan& plan, SetupLanguage language, bool addDesktopEntry);

}  // namespace sonara4
