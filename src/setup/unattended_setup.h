#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "base/revision.h"
#include "setup/runtime_libraries.h"
#include "setup/setup_texts.h"
#include "setup/user_folders.h"

namespace sonara4 {

// The answers the wizard's pages ask for, given on the command line:
//   setupsa4 --unattended --language en|it --revision new|old [--folder DIR]
//            [--desktop-shortcut] [--overwrite]
struct SetupCommandLine {
    bool unattended = false;
    SetupLanguage language = SetupLanguage::Italian;
    Revision revision = Revision::Old;
    // The folder as the folder page's Browse gives it: the revision suffix is added to it.
    // Empty: the folder the wizard proposes ($HOME/Sonara4).
    std::filesystem::path folder;
    bool desktopEntry = false;
    bool overwrite = false;  // the answer to the question before an existing folder is installed over
    std::string error;       // what is wrong with the command line; empty when nothing is
};

inline constexpr const char* kSetupUsage =
    "usage: setupsa4 --unattended --language en|it --revision new|old [--folder DIR] [--desktop-shortcut] "
    "[--overwrite]";

// The command line without the program's name. Without --unattended nothing else is read
// (the wizard runs); with it, --language and --revision are required.
SetupCommandLine ParseSetupCommandLine(const std::vector<std::string>& arguments);

// Installs from the medium at sourceFolder as the wizard does, with its rules and texts:
// the messages go to err, questions are answered by the command line. 0 when installed,
// 1 when not (a wrong command line too).
int RunUnattendedSetup(const SetupCommandLine& line, const std::filesystem::path& sourceFolder,
                       const UserFolders& user, std::ostream& err, const LibraryProbe& probe = SystemHasLibrary);

}  // namespace sonara4
