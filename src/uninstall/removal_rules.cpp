#include "uninstall/removal_rules.h"

#include <algorithm>

#include "setup/desktop_entry.h"
#include "setup/install_plan.h"
#include "setup/install_record.h"
#include "setup/mime_database.h"
#include "setup/uninstall_list.h"

namespace sonara4 {

namespace fs = std::filesystem;

namespace {

bool HasDotParts(const fs::path& path)
{
    return std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == "." || part == ".."; });
}

// The folder with every link resolved; empty when it does not exist.
fs::path Resolved(const fs::path& folder)
{
    std::error_code ec;
    fs::path resolved = fs::canonical(folder, ec);
    return ec ? fs::path() : resolved;
}

bool IsInside(const fs::path& path, const fs::path& folder)
{
    if (folder.empty()) return false;
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty()) continue;  // a trailing separator
        if (p == path.end() || *p != *f) return false;
    }
    return true;
}

bool Contains(const std::vector<std::string>& names, const fs::path& name)
{
    return std::find(names.begin(), names.end(), name.string()) != names.end();
}

LineVerdict ExistingFileVerdict(const fs::path& path, bool linksAllowed)
{
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (!fs::exists(status) && !fs::is_symlink(status)) return LineVerdict::Missing;
    if (fs::is_regular_file(status) || (linksAllowed && fs::is_symlink(status))) return LineVerdict::Remove;
    return LineVerdict::Skip;
}

// An entry the installer wrote for this folder: a regular file named as the installer names
// them, in the folder given, whose working folder is the installation folder.
bool IsOwnEntry(const fs::path& path, const fs::path& entryFolder, const std::vector<std::string>& names,
                const fs::path& installFolder)
{
    const fs::path parent = Resolved(path.parent_path());
    if (parent.empty() || parent != Resolved(entryFolder) || !Contains(names, path.filename())) return false;
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(path, ec))) return false;
    const fs::path entryWorkFolder = Resolved(DesktopEntryFolder(path));
    return !entryWorkFolder.empty() && entryWorkFolder == Resolved(installFolder);
}

void Remove(const std::string& path, UninstallResult& result)
{
    std::error_code ec;
    if (fs::remove(path, ec)) {
        ++result.removed;
    } else if (ec) {
        result.left.push_back({path, ec.value()});
    } else {
        ++result.missing;  // gone between the judgement and the removal
    }
}

bool IsUninstallerOwn(const fs::path& path, const RemovalPlaces& places)
{
    const fs::path name = path.filename();
    if (path.parent_path() == places.installFolder) return name == kUninstallerName;
    return path.parent_path() == places.menuFolder && name.string().rfind("UnInstall_", 0) == 0 &&
           Contains(MenuEntryNames(), name);
}

bool IsSessionMimeFile(const fs::path& path, const RemovalPlaces& places)
{
    if (places.mimeFolder.empty() || path.filename() != kSessionMimeFileName) return false;
    const fs::path parent = Resolved(path.parent_path());
    std::error_code ec;
    return !parent.empty() && parent == Resolved(places.mimeFolder) && fs::is_regular_file(fs::symlink_status(path, ec));
}

// The menu holds the program entry of another installation, which opens sessions as well.
bool AnotherInstallationRemains(const RemovalPlaces& places)
{
    const fs::path install = Resolved(places.installFolder);
    std::error_code ec;
    for (const std::string& name : DesktopEntryNames()) {
        const fs::path entry = places.menuFolder / name;
        if (!fs::is_regular_file(fs::symlink_status(entry, ec))) continue;
        const fs::path folder = Resolved(DesktopEntryFolder(entry));
        if (!folder.empty() && folder != install) return true;
    }
    return false;
}

bool Listed(const UninstallResult& result, const std::string& path)
{
    return std::any_of(result.left.begin(), result.left.end(), [&](const LeftInstalled& l) { return l.path == path; });
}

// The program and its menu and desktop entries of this installation, where they are still
// there although the list did not name them.
void AddUnlistedLeftovers(const RemovalPlaces& places, UninstallResult& result)
{
    std::vector<fs::path> candidates = {places.installFolder / kInstalledProgramName};
    for (const fs::path& folder : {places.menuFolder, places.desktopFolder})
        for (const std::string& name : DesktopEntryNames())
            if (IsOwnEntry(folder / name, folder, DesktopEntryNames(), places.installFolder))
                candidates.push_back(folder / name);
    std::error_code ec;
    for (const fs::path& path : candidates)
        if (fs::exists(fs::symlink_status(path, ec)) && !Listed(result, path.string()))
            result.left.push_back({path.string(), 0});
}

bool IsAncestorOrSelf(const fs::path& folder, const fs::path& of)
{
    return !of.empty() && IsInside(of, folder);
}

// A folder the installer made may go when it is a real folder, empty, and one of the places
// the installation used: inside the installation folder, or the desktop folder or the menu
// folder or one above them. The installation folder and the folders above it stay.
bool MayRemoveMadeFolder(const fs::path& folder, const RemovalPlaces& places)
{
    if (!folder.is_absolute() || HasDotParts(folder) || !folder.has_filename()) return false;
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(folder, ec)) || !fs::is_empty(folder, ec) || ec) return false;
    const fs::path install = Resolved(places.installFolder);
    const fs::path real = Resolved(folder);
    if (real.empty() || install.empty() || IsAncestorOrSelf(real, install)) return false;
    return IsInside(real, install) || IsAncestorOrSelf(real, Resolved(places.desktopFolder)) ||
           IsAncestorOrSelf(real, Resolved(places.menuFolder.parent_path()));
}

// The empty folders the installer made, the deepest first, so that a folder emptied by
// the removal of the one inside it goes too.
void RemoveMadeFolders(std::vector<fs::path> folders, const RemovalPlaces& places)
{
    std::sort(folders.begin(), folders.end(),
              [](const fs::path& a, const fs::path& b) { return a.string().size() > b.string().size(); });
    std::error_code ec;
    for (const fs::path& folder : folders)
        if (MayRemoveMadeFolder(folder, places)) fs::remove(folder, ec);
}

}  // namespace

const std::vector<std::string>& MenuEntryNames()
{
    static const std::vector<std::string> names = {"Sonara4_n.desktop", "Sonara4_o.desktop",
                                                   "UnInstall_Sonara4_n.desktop", "UnInstall_Sonara4_o.desktop"};
    return names;
}

const std::vector<std::string>& DesktopEntryNames()
{
    static const std::vector<std::string> names = {"Sonara4_n.desktop", "Sonara4_o.desktop"};
    return names;
}

LineVerdict JudgeListLine(const std::string& line, const RemovalPlaces& places)
{
    if (line.empty()) return LineVerdict::Blank;
    if (HoldsControlBytes(line)) return LineVerdict::Skip;
    const fs::path path(line);
    if (!path.is_absolute() || HasDotParts(path) || !path.has_filename()) return LineVerdict::Skip;

    const fs::path install = Resolved(places.installFolder);
    const fs::path parent = Resolved(path.parent_path());
    if (!install.empty() && !parent.empty() && IsInside(parent, install)) return ExistingFileVerdict(path, true);

    if (IsSessionMimeFile(path, places)) return LineVerdict::Remove;
    if (IsOwnEntry(path, places.menuFolder, MenuEntryNames(), places.installFolder) ||
        IsOwnEntry(path, places.desktopFolder, DesktopEntryNames(), places.installFolder))
        return LineVerdict::Remove;
    return LineVerdict::Skip;
}

UninstallResult RunUninstall(const RemovalPlaces& places)
{
    UninstallResult result;
    const fs::path listFile = places.installFolder / kUninstallListName;
    const UninstallListText list = ReadUninstallList(listFile);
    result.listError = list.error;
    if (list.error != 0) return result;
    result.listFound = true;
    const fs::path recordFile = places.installFolder / kInstallRecordName;
    const InstallRecord record = ReadInstallRecord(recordFile);

    // The uninstaller's own files go last, and only when nothing else is left.
    std::vector<std::string> own;
    bool mimeRemoved = false;
    for (const std::string& line : list.lines) {
        switch (JudgeListLine(line, places)) {
        case LineVerdict::Blank: break;
        case LineVerdict::Missing: ++result.missing; break;
        case LineVerdict::Skip: result.skipped.push_back(line); break;
        case LineVerdict::Remove:
            if (IsUninstallerOwn(line, places)) {
                own.push_back(line);
            } else if (IsSessionMimeFile(line, places)) {
                // Kept, silently, for the other installation that still opens sessions.
                if (AnotherInstallationRemains(places)) break;
                Remove(line, result);
                mimeRemoved = true;
            } else {
                Remove(line, result);
            }
            break;
        }
    }
    if (mimeRemoved) UpdateMimeDatabase(places.mimeFolder.parent_path());
    AddUnlistedLeftovers(places, result);
    if (!result.left.empty()) return result;

    for (const std::string& path : own) Remove(path, result);
    if (!result.left.empty()) return result;
    // The list and the licence text, then the uninstaller's own menu entry.
    std::error_code ec;
    for (const fs::path& file : {listFile, places.installFolder / "License.txt", recordFile})
        if (JudgeListLine(file.string(), places) == LineVerdict::Remove) fs::remove(file, ec);
    for (const char* letter : {"n", "o"}) {
        const fs::path entry = places.menuFolder / (std::string("UnInstall_Sonara4_") + letter + ".desktop");
        if (IsOwnEntry(entry, places.menuFolder, MenuEntryNames(), places.installFolder)) Remove(entry, result);
    }
    // Removed only when empty: other programs of the vendor keep their entries.
    if (fs::is_directory(fs::symlink_status(places.menuFolder, ec)) && fs::is_empty(places.menuFolder, ec))
        fs::remove(places.menuFolder, ec);
    RemoveMadeFolders(record.madeFolders, places);
    return result;
}

}  // namespace sonara4
