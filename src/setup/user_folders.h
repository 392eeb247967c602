#pragma once

#include <filesystem>
#include <functional>

namespace sonara4 {

// Reads an environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The places of the current user that installing touches.
struct UserFolders {
    std::filesystem::path home;
    std::filesystem::path applications;  // menu entries: $XDG_DATA_HOME/applications
    std::filesystem::path desktop;       // the desktop folder, as xdg-user-dir DESKTOP reports it
    std::filesystem::path mimePackages;  // file types: $XDG_DATA_HOME/mime/packages
};

// HOME, XDG_DATA_HOME and XDG_CONFIG_HOME from env, and XDG_DESKTOP_DIR from the user's
// user-dirs.dirs file; relative XDG values are ignored, as the base-directory rules say.
// When HOME is not set (or not an absolute path) home is empty, and so is every folder
// that would lie below it: nothing is placed outside a home folder by guessing.
UserFolders FindUserFolders(const EnvironmentLookup& env);

// The same for the running process.
UserFolders FindUserFolders();

}  // namespace sonara4
