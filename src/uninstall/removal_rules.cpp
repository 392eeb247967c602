#include "uninstall/removal_rules.h"

#include <algorithm>

#include "setup/desktop_entry.h"
#include "setup/install_plan.h"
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

bool RemoveEntry(const fs::path& path, UninstallResult& result)
{
    std::error_code ec;
    if (fs::remove(path, ec)) {
        ++result.removed;
        return true;
    }
    ++result.failed;
    return false;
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
    const fs::path path(line);
    if (!path.is_absolute() || HasDotParts(path) || !path.has_filename()) return LineVerdict::Skip;

    const fs::path install = Resolved(places.installFolder);
    const fs::path parent = Resolved(path.parent_path());
    if (!install.empty() && !parent.empty() && IsInside(parent, install)) return ExistingFileVerdict(path, true);

    if (IsOwnEntry(path, places.menuFolder, MenuEntryNames(), places.installFolder) ||
        IsOwnEntry(path, places.desktopFolder, DesktopEntryNames(), places.installFolder))
        return LineVerdict::Remove;
    return LineVerdict::Skip;
}

UninstallResult RunUninstall(const RemovalPlaces& places)
{
    UninstallResult result;
    const fs::path listFile = places.installFolder / kUninstallListName;
    const auto lines = ReadUninstallList(listFile);
    if (!lines) return result;
    result.listFound = true;

    for (const std::string& line : *lines) {
        switch (JudgeListLine(line, places)) {
        case LineVerdict::Blank: break;
        case LineVerdict::Missing: ++result.missing; break;
        case LineVerdict::Skip: ++result.skipped; break;
        case LineVerdict::Remove: RemoveEntry(line, result); break;
        }
    }

    // The list and the licence text, then the uninstaller's own menu entry.
    std::error_code ec;
    for (const fs::path& own : {listFile, places.installFolder / "License.txt"})
        if (JudgeListLine(own.string(), places) == LineVerdict::Remove) fs::remove(own, ec);
    for (const char* letter : {"n", "o"}) {
        const fs::path entry = places.menuFolder / (std::string("UnInstall_Sonara4_") + letter + ".desktop");
        if (IsOwnEntry(entry, places.menuFolder, MenuEntryNames(), places.installFolder)) RemoveEntry(entry, result);
    }
    // Removed only when empty: other programs of the vendor keep their entries.
    if (fs::is_directory(fs::symlink_status(places.menuFolder, ec)) && fs::is_empty(places.menuFolder, ec))
        fs::remove(places.menuFolder, ec);
    return result;
}

}  // namespace sonara4
