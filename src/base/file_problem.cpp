/*
 * Turns error codes into translated words for messages and finds out why a path cannot be written
 * as a regular file. The checks return errno values, which FileProblemWords puts into words;
 * FileProblemLine adds the path, and CannotWriteLine wraps that line in a sentence.
 */
#include "base/file_problem.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/translatable_text.h"

namespace sonara4 {

std::string FileProblemWords(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return UiText("FileProblem", "no space left on the disk");
    case EROFS: return UiText("FileProblem", "the disk or folder is read-only");
    case EACCES:
    case EPERM: return UiText("FileProblem", "permission denied");
    case ENOENT: return UiText("FileProblem", "not found");
    case ENOTDIR: return UiText("FileProblem", "a folder on the way does not exist");
    case EISDIR: return UiText("FileProblem", "is a folder, not a file");
    // The wording fits what RegularFileProblem means by EINVAL, not the general errno meaning.
    case EINVAL: return UiText("FileProblem", "is not a regular file (a device, a pipe or a socket)");
    case EFBIG: return UiText("FileProblem", "the file is too large for this disk");
    case EIO: return UiText("FileProblem", "input/output error on the disk");
    case ENAMETOOLONG: return UiText("FileProblem", "the name is too long");
    case EEXIST: return UiText("FileProblem", "a file of that name already exists");
    case kFileIsAnInput: return UiText("FileProblem", "is the file being read; the output must be another file");
    case kFolderTakesNoFiles: return UiText("FileProblem", "its folder takes no new files (a system folder); choose another folder");
    case 0: return UiText("FileProblem", "unknown error");
    default: return std::strerror(error);
    }
}

std::string FileProblemLine(const std::string& path, int error)
{
    return path + ": " + FileProblemWords(error);
}

std::string CannotWriteLine(const std::string& path, int error)
{
    return FillArgs(UiText("FileProblem", "Cannot write %1"), {FileProblemLine(path, error)});
}

// Works out a likely cause from the state of the disk: ENOSPC when no free block is left,
// otherwise EIO. The path must exist, since a failed statvfs also gives EIO.
int WriteFailureCause(const std::string& path)
{
    struct statvfs disk {};
    if (::statvfs(path.c_str(), &disk) != 0) return EIO;
    // The blocks kept for the superuser are free to it.
    return (::geteuid() == 0 ? disk.f_bfree : disk.f_bavail) == 0 ? ENOSPC : EIO;
}

int RegularFileProblem(const std::string& path, bool mayBeMissing)
{
    // An empty name is refused even when mayBeMissing is true.
    if (path.empty()) return ENOENT;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        const int error = errno;
        if (error == ENOENT && mayBeMissing) {
            // A dangling symbolic link names no file that could be written in place.
            struct stat link {};
            // stat follows a link and lstat looks at the link itself, so success here means that
            // only its target is missing; 0 means the name is free.
            return ::lstat(path.c_str(), &link) == 0 ? ENOENT : 0;
        }
        return error;
    }
    // A folder is not a regular file either, so it is tested first to get its own message.
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (!S_ISREG(st.st_mode)) return EINVAL;
    return 0;
}

}  // namespace sonara4
