#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sonara4 {

// The option the package's menu entries start the desktop program with: work in the
// user's own folder rather than in the current directory.
inline constexpr const char* kUserFolderOption = "--user-folder";

// The package's shared files (settings, licence, handbook) for a program installed at
// exe: <prefix>/bin/Sonara4_N -> <prefix>/share/sonara4.
std::filesystem::path PackageShareFolder(const std::filesystem::path& exe);

struct PreparedFolder {
    std::filesystem::path folder;               // $HOME/Sonara4
    std::vector<std::filesystem::path> copied;  // what was missing and is there now
    bool ok = false;                            // the folder exists (copies that failed are skipped)
};

// Makes the user's working folder $HOME/Sonara4 on first start and copies into it whatever
// of Sonara4.ini, port.ini, License.txt and the handbook is missing there. What the user has
// (changed settings, sessions) is never overwritten.
PreparedFolder PrepareWorkingFolder(const std::filesystem::path& home, const std::filesystem::path& shareFolder);

}  // namespace sonara4
