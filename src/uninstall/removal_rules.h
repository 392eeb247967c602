#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sonara4 {

// Where the uninstaller may delete: its own installation folder, the installer's entries in
// the menu folder and on the desktop, and the session file type it added.
struct RemovalPlaces {
    std::filesystem::path installFolder;
    std::filesystem::path menuFolder;  // $XDG_DATA_HOME/applications/Arvicon
    std::filesystem::path desktopFolder;
    std::filesystem::path mimeFolder;  // $XDG_DATA_HOME/mime/packages
};

enum class LineVerdict {
    Blank,    // an empty line: nothing to do
    Remove,   // a file or link the installer put there
    Missing,  // a path it may delete, but nothing is there (already gone)
    Skip,     // anything else: left alone and counted
};

// The decision on one line of the uninstall list (already trimmed). A line holding a NUL or
// another control character is left alone whole. A line is removed only when it is an
// absolute path without "." or ".." parts and
// - names a regular file or a symbolic link whose folder, with every link in it resolved,
//   is the installation folder or lies inside it (the link itself is deleted, never its
//   target), or
// - names one of the installer's menu or desktop entries, in those folders, whose working
//   folder is this installation folder, or
// - names the session file type (a regular file of that name) in the mime folder.
LineVerdict JudgeListLine(const std::string& line, const RemovalPlaces& places);

// Something installed that is still in place after the removal.
struct LeftInstalled {
    std::string path;
    int error = 0;  // the errno value of a removal the system refused; 0: the list does not name it
};

struct UninstallResult {
    bool listFound = false;  // the list was read
    int listError = 0;       // why it was not (see ReadUninstallList)
    int removed = 0;
    int missing = 0;
    std::vector<std::string> skipped;  // lines left alone, as read
    std::vector<LeftInstalled> left;   // installed things still there

    // Everything installed is gone (lines left alone do not count: they name nothing installed).
    bool Complete() const { return listFound && left.empty(); }
};

// Removes what the folder's UnInstall_Sonara4.txt names by those rules. When nothing
// installed is left after that (the program, its menu and desktop entries, and every listed
// file), it removes the uninstaller, the list, the licence text and the uninstaller's menu
// entry, the installation's record, and the vendor's menu folder when it is left empty;
// then the folders the installer made (its record names them: the handbook's, a desktop
// folder it had to make) where they are left empty. Otherwise those stay, so the
// uninstaller can be run again from the menu. The installation folder itself stays, with
// whatever the user keeps in it. The session file type stays while the menu still holds the
// program entry of another installation (the other revision), which opens sessions too; when
// it goes, the user's file type database is made anew. Without a list that can be read
// nothing is touched.
UninstallResult RunUninstall(const RemovalPlaces& places);

// The names of the installer's entries (both revisions).
const std::vector<std::string>& MenuEntryNames();
const std::vector<std::string>& DesktopEntryNames();

}  // namespace sonara4
