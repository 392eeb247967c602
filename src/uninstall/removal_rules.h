#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sonara4 {

// Where the uninstaller may delete: its own installation folder, and the installer's
// entries in the menu folder and on the desktop.
struct RemovalPlaces {
    std::filesystem::path installFolder;
    std::filesystem::path menuFolder;  // $XDG_DATA_HOME/applications/Arvicon
    std::filesystem::path desktopFolder;
};

enum class LineVerdict {
    Blank,    // an empty line: nothing to do
    Remove,   // a file or link the installer put there
    Missing,  // a path it may delete, but nothing is there (already gone)
    Skip,     // anything else: left alone and counted
};

// The decision on one line of the uninstall list (already trimmed). A line is removed only
// when it is an absolute path without "." or ".." parts and
// - names a regular file or a symbolic link whose folder, with every link in it resolved,
//   is the installation folder or lies inside it (the link itself is deleted, never its
//   target), or
// - names one of the installer's menu or desktop entries, in those folders, whose working
//   folder is this installation folder.
LineVerdict JudgeListLine(const std::string& line, const RemovalPlaces& places);

struct UninstallResult {
    bool listFound = false;
    int removed = 0;
    int missing = 0;
    int skipped = 0;  // lines left alone
    int failed = 0;   // removals the system refused
};

// Removes what the folder's UnInstall_Sonara4.txt names by those rules, then the list, the
// licence text and the uninstaller's menu entry, and the vendor's menu folder when it is left
// empty. The installation folder itself stays, with whatever the user keeps in it.
// Without a list nothing is touched.
UninstallResult RunUninstall(const RemovalPlaces& places);

// The names of the installer's entries (both revisions).
const std::vector<std::string>& MenuEntryNames();
const std::vector<std::string>& DesktopEntryNames();

}  // namespace sonara4
