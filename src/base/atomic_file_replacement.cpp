#include "base/atomic_file_replacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "base/file_problem.h"

namespace sonara4 {

std::string TemporaryNamePrefix(const std::string& fileName) { return "." + fileName + ".tmp-"; }

namespace {

namespace fs = std::filesystem;

// The length of the random part that mkostemp puts in a temporary name.
constexpr std::size_t kRandomPartLength = 6;

// The name under which the standard output's content is put together in the temp folder.
constexpr const char* kStandardOutputWorkName = "sonara4-output";

bool SameFile(const struct stat& file, const std::string& other)
{
    struct stat st {};
    return ::stat(other.c_str(), &st) == 0 && st.st_dev == file.st_dev && st.st_ino == file.st_ino;
}

// Whether path still names the file open as fd (and not one put in its place).
bool StillNamed(int fd, const std::string& path)
{
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// A temporary file that no writer holds a lock on is what a killed writer left behind. A
// writer takes the lock right after creating its file and then checks that its name still
// names it, so a file taken away in between is made again under another name.
void RemoveAbandonedTemporaries(const fs::path& dir, const std::string& fileName)
{
    const std::string prefix = TemporaryNamePrefix(fileName);
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + kRandomPartLength || name.compare(0, prefix.size(), prefix) != 0) continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            StillNamed(fd, it->path().string()))
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

mode_t CurrentUmask()
{
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

// Forces the folder's entries (a rename just done) to disk; a folder that cannot be
// synced (some file systems) changes nothing about the write.
void SyncFolderOf(const fs::path& file)
{
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AtomicFileReplacement::AtomicFileReplacement(std::string target, ReplacementRules rules)
    : m_target(std::move(target)), m_rules(std::move(rules))
{
}

AtomicFileReplacement::~AtomicFileReplacement()
{
    m_writer.Close();
    if (!m_temp.empty()) ::unlink(m_temp.c_str());
    if (m_lockFd >= 0) ::close(m_lockFd);
}

std::string AtomicFileReplacement::TargetName() const
{
    return ToStandardOutput() ? std::string("the standard output") : m_target;
}

bool AtomicFileReplacement::Fail(int error)
{
    if (!m_error) m_error = error ? error : EIO;
    return false;
}

bool AtomicFileReplacement::Open()
{
    if (ToStandardOutput()) return OpenStandardOutput();
    if (const int problem = RegularFileProblem(m_target, true)) return Fail(problem);
    struct stat st {};
    const bool existed = ::stat(m_target.c_str(), &st) == 0;
    if (existed) {
        for (const std::string& input : m_rules.inputs)
            if (SameFile(st, input)) return Fail(kFileIsAnInput);
        if (!m_rules.replaceExisting) return Fail(EEXIST);
    }
    std::error_code ec;
    const fs::path real = existed ? fs::canonical(m_target, ec) : fs::path(m_target);
    if (ec) return Fail(ec.value());
    m_final = real.string();
    if (!OpenTemporaryIn(real.has_parent_path() ? real.parent_path().string() : ".", real.filename().string()))
        return false;
    // Keep the permissions of the file being replaced (a new file gets the usual ones).
    ::fchmod(m_lockFd, existed ? (st.st_mode & 07777) : (0666 & ~CurrentUmask()));
    return true;
}

bool AtomicFileReplacement::OpenStandardOutput()
{
    m_final = kStandardOutputName;
    return OpenTemporaryIn(fs::temp_directory_path().string(), kStandardOutputWorkName);
}

bool AtomicFileReplacement::OpenTemporaryIn(const std::string& folder, const std::string& fileName)
{
    RemoveAbandonedTemporaries(folder, fileName);
    std::error_code ec;
    const std::string pattern = (fs::path(folder) / (TemporaryNamePrefix(fileName) + "XXXXXX")).string();
    for (;;) {
        std::string name = pattern;
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        // No such file or folder here means that the folder of the new file is missing,
        // unless the folder is there and refuses new names (/proc, /sys).
        if (fd < 0) return Fail(errno == ENOENT ? (fs::is_directory(folder, ec) ? kFolderTakesNoFiles : ENOTDIR) : errno);
        if (::flock(fd, LOCK_EX) == 0 && StillNamed(fd, name)) {
            m_lockFd = ::dup(fd);
            m_temp = name;
            if (m_lockFd < 0 || !m_writer.OpenDescriptor(fd)) return Fail(m_lockFd < 0 ? errno : m_writer.Error());
            return true;
        }
        // Another writer's clean-up took the file away before it was locked.
        ::close(fd);
    }
}

bool AtomicFileReplacement::Commit()
{
    if (m_temp.empty() || m_error) return false;
    if (!m_writer.Close(!ToStandardOutput())) return Fail(m_writer.Error());
    if (!(ToStandardOutput() ? CopyToStandardOutput() : RenameOverTarget())) return false;
    m_temp.clear();
    return true;
}

bool AtomicFileReplacement::RenameOverTarget()
{
    // A device, a pipe or a folder put under the name since Open is not replaced either.
    if (const int problem = RegularFileProblem(m_final, true)) return Fail(problem);
    if (m_rules.replaceExisting) {
        if (std::rename(m_temp.c_str(), m_final.c_str()) != 0) return Fail(errno);
    } else if (::renameat2(AT_FDCWD, m_temp.c_str(), AT_FDCWD, m_final.c_str(), RENAME_NOREPLACE) != 0) {
        // A file system without that kind of rename: a new name that fails if one is there.
        if (errno != EINVAL && errno != ENOSYS) return Fail(errno);
        if (::link(m_temp.c_str(), m_final.c_str()) != 0) return Fail(errno);
        ::unlink(m_temp.c_str());
    }
    SyncFolderOf(m_final);
    return true;
}

bool AtomicFileReplacement::CopyToStandardOutput()
{
    std::fflush(stdout);
    const int fd = ::open(m_temp.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail(errno);
    // The content is read from the open file: a run ended while copying (a reader that
    // went away) leaves no file behind.
    ::unlink(m_temp.c_str());
    m_temp.clear();
    char block[64 * 1024];
    int error = 0;
    for (ssize_t n; !error && (n = ::read(fd, block, sizeof block)) != 0;) {
        if (n < 0) {
            if (errno != EINTR) error = errno;
            continue;
        }
        for (ssize_t done = 0; !error && done < n;) {
            const ssize_t written = ::write(STDOUT_FILENO, block + done, static_cast<std::size_t>(n - done));
            if (written >= 0) done += written;
            else if (errno != EINTR) error = errno;
        }
    }
    ::close(fd);
    return error ? Fail(error) : true;
}

}  // namespace sonara4
