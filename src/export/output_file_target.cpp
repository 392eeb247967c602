/*
 * Writes a file in two steps: Prepare creates a temporary file, the caller fills it through
 * TemporaryPath, and Commit syncs it and gives it the final name. temp_ is non-empty just while
 * there is a temporary file to remove, and Discard relies on that. The destructor discards
 * whatever was not committed, so a caller may simply return on an error.
 */
#include "export/output_file_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace sonara4 {
namespace {

std::string Reason(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "no space left on the disk";
    case EROFS: return "the folder is read-only";
    case EACCES:
    case EPERM: return "permission denied";
    case ENOENT: return "the folder does not exist";
    case ENOTDIR: return "a part of the path is not a folder";
    case EEXIST: return "a file of that name already exists";
    case EISDIR: return "a folder of that name is in the way";
    default: return std::strerror(errorNumber);
    }
}

}  // namespace

OutputFileTarget::OutputFileTarget(std::string finalPath, bool replaceExisting)
    : final_(std::move(finalPath)), replace_(replaceExisting)
{
}

OutputFileTarget::~OutputFileTarget()
{
    if (!committed_) Discard();
}

std::string OutputFileTarget::ErrorText(const std::string& path, int errorNumber)
{
    return "Cannot write " + path + ": " + Reason(errorNumber);
}

bool OutputFileTarget::Prepare(std::string& error)
{
    struct stat st {};
    // A failing stat is not reported here: a missing target is the normal case, and a missing or
    // forbidden folder shows up when mkstemp fails.
    if (::stat(final_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            error = ErrorText(final_, EISDIR);
            return false;
        }
        if (!replace_) {
            error = ErrorText(final_, EEXIST);
            return false;
        }
    }
    const std::filesystem::path target(final_);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // The temporary file sits in the target's own folder because rename and link do not work
    // across file systems. For "out/a.csv" the pattern is "out/.a.csv.XXXXXX", and mkstemp puts
    // the actual name into the same string.
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        error = ErrorText(final_, errno);
        return false;
    }
    ::fchmod(fd, 0644);
    ::close(fd);
    // Set only after mkstemp has succeeded, so a failed Prepare leaves Discard nothing to remove.
    temp_ = pattern;
    return true;
}

bool OutputFileTarget::Commit(std::string& error)
{
    const int fd = ::open(temp_.c_str(), O_RDONLY);
    // The data is synced before the name changes, so that a crash cannot leave the final name on a
    // file whose contents never reached the disk.
    if (fd < 0 || ::fsync(fd) != 0) {
        // Saved at once, because close may change errno.
        const int err = errno;
        if (fd >= 0) ::close(fd);
        error = ErrorText(final_, err);
        Discard();
        return false;
    }
    ::close(fd);
    // Without replacing, link() refuses a file that appeared under the final name since
    // Prepare, where rename() would silently replace it.
    const int result = replace_ ? std::rename(temp_.c_str(), final_.c_str()) : ::link(temp_.c_str(), final_.c_str());
    if (result != 0) {
        // The text is made before Discard, whose unlink may overwrite errno.
        error = ErrorText(final_, errno);
        Discard();
        return false;
    }
    // After link both names refer to the same file, so removing the temporary one leaves the final
    // one intact; rename has already moved it.
    if (!replace_) ::unlink(temp_.c_str());
    committed_ = true;
    temp_.clear();
    return true;
}

void OutputFileTarget::Discard()
{
    if (!temp_.empty()) ::unlink(temp_.c_str());
    // Clearing the name makes a second call harmless, as when the destructor runs after a failed
    // Commit.
    temp_.clear();
}

}  // namespace sonara4
