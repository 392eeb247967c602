/*
 * Sets up a user's folder from the package's shared files, copying just what is absent. Filesystem
 * errors go into an error_code, and a missing working folder is the one that ends the work early.
 */
#include "setup/working_folder.h"

#include "setup/install_plan.h"

namespace sonara4 {

namespace fs = std::filesystem;

namespace {

void CopyIfMissing(const fs::path& from, const fs::path& to, PreparedFolder& result)
{
    std::error_code ec;
    // symlink_status does not follow links, so even a dangling link at the target counts as
    // present and is left alone.
    if (fs::exists(fs::symlink_status(to, ec)) || !fs::is_regular_file(from, ec)) return;
    if (fs::copy_file(from, to, ec)) {
        // A copy takes over the source's mode, and shared files may be read-only for the user.
        fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
        result.copied.push_back(to);
    }
}

}  // namespace

fs::path PackageShareFolder(const fs::path& exe)
{
    return exe.parent_path().parent_path() / "share" / "sonara4";
}

PreparedFolder PrepareWorkingFolder(const fs::path& home, const fs::path& shareFolder)
{
    PreparedFolder result;
    result.folder = home / "Sonara4";
    std::error_code ec;
    fs::create_directories(result.folder, ec);
    result.ok = fs::is_directory(result.folder, ec);
    if (!result.ok) return result;
    for (const char* name : {"Sonara4.ini", "port.ini", "License.txt"})
        CopyIfMissing(shareFolder / name, result.folder / name, result);
    const fs::path handbook = shareFolder / kHandbookFolderName;
    for (fs::recursive_directory_iterator it(handbook, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path target = result.folder / kHandbookFolderName / it->path().lexically_relative(handbook);
        if (!it->is_directory(ec)) {
            fs::create_directories(target.parent_path(), ec);
            CopyIfMissing(it->path(), target, result);
        }
        // The loop condition tests the same ec, so an error left by one entry would end the walk.
        ec.clear();
    }
    return result;
}

}  // namespace sonara4
