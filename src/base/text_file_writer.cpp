#include "base/text_file_writer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "base/file_problem.h"

namespace sonara4 {

TextFileWriter::~TextFileWriter() { Close(); }

bool TextFileWriter::Open(const std::string& path, Mode mode)
{
    Close();
    failed_ = false;
    error_ = 0;
    file_ = std::fopen(path.c_str(), mode == Mode::Append ? "ab" : "wb");
    if (!file_) Fail();
    return file_ != nullptr;
}

bool TextFileWriter::OpenDescriptor(int fd)
{
    Close();
    failed_ = false;
    error_ = 0;
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        Fail();
        ::close(fd);
    }
    return file_ != nullptr;
}

void TextFileWriter::Fail()
{
    if (!failed_) error_ = errno;
    failed_ = true;
}

void TextFileWriter::WriteRaw(std::string_view bytes)
{
    if (!file_) {
        failed_ = true;
        return;
    }
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail();
}

void TextFileWriter::Write(std::string_view text)
{
    if (!file_) {
        failed_ = true;
        return;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        const std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        if (end > start && std::fwrite(text.data() + start, 1, end - start, file_) != end - start) Fail();
        if (lf == std::string_view::npos) break;
        if (std::fwrite("\r\n", 1, 2, file_) != 2) Fail();
        start = lf + 1;
    }
}

bool TextFileWriter::Close(bool sync)
{
    if (!file_) return !failed_;
    if (std::fflush(file_) != 0) Fail();
    if (sync && ::fsync(fileno(file_)) != 0) Fail();
    if (std::fclose(file_) != 0) Fail();
    file_ = nullptr;
    return !failed_;
}

std::string TemporaryNamePrefix(const std::string& fileName) { return "." + fileName + ".tmp-"; }

namespace {

// A temporary file that no writer holds a lock on and that has not changed for a while is
// what a killed writer left behind.
void RemoveAbandonedTemporaries(const std::filesystem::path& dir, const std::string& fileName)
{
    namespace fs = std::filesystem;
    const std::string prefix = TemporaryNamePrefix(fileName);
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime >= 2 &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat again {};
            if (::lstat(it->path().c_str(), &again) == 0 && again.st_ino == st.st_ino) ::unlink(it->path().c_str());
        }
        ::close(fd);
    }
}

mode_t CurrentUmask()
{
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

}  // namespace

AtomicFileReplacement::AtomicFileReplacement(std::string target) : target_(std::move(target)) {}

AtomicFileReplacement::~AtomicFileReplacement()
{
    writer_.Close();
    if (!committed_ && !temp_.empty()) std::remove(temp_.c_str());
    if (lockFd_ >= 0) ::close(lockFd_);
}

bool AtomicFileReplacement::Open()
{
    namespace fs = std::filesystem;
    if (const int problem = RegularFileProblem(target_, true)) {
        error_ = problem;
        return false;
    }
    std::error_code ec;
    const bool exists = fs::exists(target_, ec);
    const fs::path real = exists ? fs::canonical(target_, ec) : fs::path(target_);
    if (ec) {
        error_ = ec.value();
        return false;
    }
    final_ = real.string();
    const fs::path dir = real.has_parent_path() ? real.parent_path() : fs::path(".");
    RemoveAbandonedTemporaries(dir, real.filename().string());

    std::string pattern = (dir / (TemporaryNamePrefix(real.filename().string()) + "XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        // No such file or folder here means the folder of the new file is missing.
        error_ = errno == ENOENT ? ENOTDIR : errno;
        return false;
    }
    lockFd_ = ::dup(fd);
    if (lockFd_ >= 0) ::flock(lockFd_, LOCK_EX);
    temp_ = pattern;
    // Keep the permissions of the file being replaced (a fresh file gets the usual ones).
    struct stat st {};
    ::fchmod(fd, exists && ::stat(final_.c_str(), &st) == 0 ? (st.st_mode & 07777) : (0666 & ~CurrentUmask()));
    if (!writer_.OpenDescriptor(fd)) {
        error_ = writer_.Error();
        return false;
    }
    return true;
}

bool AtomicFileReplacement::Commit()
{
    if (temp_.empty()) return false;
    if (!writer_.Close(true)) {
        error_ = writer_.Error();
        return false;
    }
    if (std::rename(temp_.c_str(), final_.c_str()) != 0) {
        error_ = errno;
        return false;
    }
    committed_ = true;
    return true;
}

}  // namespace sonara4
