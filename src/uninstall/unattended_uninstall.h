#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "setup/user_folders.h"
#include "uninstall/removal_rules.h"

namespace sonara4 {

//   UnInstall_Sonara4 --yes [--folder DIR]
struct UninstallCommandLine {
    bool unattended = false;         // --yes: the dialog's question is answered OK
    std::filesystem::path folder;    // the installation folder; empty: the uninstaller's own
    std::string error;               // what is wrong with the command line; empty when nothing is
};

inline constexpr const char* kUninstallUsage = "usage: UnInstall_Sonara4 [--yes] [--folder DIR]";

// The command line without the program's name. Options it does not know are an error only
// with --yes; otherwise they are left to the window system's options.
UninstallCommandLine ParseUninstallCommandLine(const std::vector<std::string>& arguments);

// The places of the installation in installFolder for this user.
RemovalPlaces PlacesFor(const std::filesystem::path& installFolder, const UserFolders& user);

// Removes the installation as OK in the dialog does and writes the dialog's closing
// message to err: 0 when everything installed is gone, 1 otherwise.
int RunUnattendedUninstall(const RemovalPlaces& places, std::ostream& err);

}  // namespace sonara4
