#pragma once

#include <filesystem>
#include <vector>

#include "base/user_prompts.h"
#include "setup/desktop_entry.h"
#include "setup/install_plan.h"
#include "setup/runtime_libraries.h"

namespace sonara4 {

// What the folder page shows while the installation runs.
class IInstallView {
public:
    virtual ~IInstallView() = default;
    // The status line: the copying prefix followed by the name of what is copied.
    virtual void ShowStatus(const std::string& text) = 0;
    // The progress bar moves on by steps of ten per cent.
    virtual void Advance(int steps) = 0;
    // A pause that keeps the window painting.
    virtual void Pause(int milliseconds) = 0;
};

enum class InstallOutcome {
    Done,          // go to the last page
    Stay,          // stay on the folder page (overwrite refused, or a handbook page failed)
    EndInstaller,  // the installer ends with exit code -1
};

struct InstallResult {
    InstallOutcome outcome = InstallOutcome::Done;
    std::vector<std::filesystem::path> recorded;  // the uninstall list's lines, in order
};

// Runs the plan: creates the folder (asking before it overwrites one), copies, records every
// line of the uninstall list and writes the menu entries, with the messages of the plan.
InstallResult RunInstall(const InstallPlan& plan, SetupLanguage language, IUserPrompts& prompts, IInstallView& view,
                         const LibraryProbe& probe = SystemHasLibrary);

// Copies a regular file over whatever file or link has the destination's name (a link is
// replaced, never followed); the copy keeps the source's permission bits.
bool CopyReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// The program's and the uninstaller's menu entries (and the desktop entry) of a plan.
DesktopEntry ProgramEntry(const InstallPlan& plan, SetupLanguage language);
DesktopEntry UninstallerEntry(const InstallPlan& plan, SetupLanguage language);

}  // namespace sonara4
