/*
 * Keeps a download's received bytes in a file that is meant to hold whole appends only. Create
 * makes the file and notes its device and inode, Append writes and advances the known length, and
 * Remove checks the noted identity before it unlinks. Append calls Create itself when no file is
 * open but a path is known.
 */
#include "link/capture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sonara4 {

CaptureFile::~CaptureFile() { Close(); }

bool CaptureFile::Create(const std::string& path)
{
    Close();
    m_path = path;
    m_size = 0;
    struct stat st {};
    // A folder is not removed; anything else under the name goes (the name, not what a
    // link points to or what other names of the file hold).
    if (::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && ::unlink(path.c_str()) != 0 && errno != ENOENT) {
        m_error = errno;
        return false;
    }
    // O_EXCL makes the open fail if something has taken the name since the unlink. O_APPEND sends
    // each write to the end even after a reading handle, which shares the file offset through dup,
    // has moved it.
    m_fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        m_error = errno;
        if (m_error == EEXIST && ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) m_error = EISDIR;
        return false;
    }
    if (::fstat(m_fd, &st) == 0) {
        m_device = st.st_dev;
        m_inode = st.st_ino;
    }
    m_error = 0;
    return true;
}

int CaptureFile::Append(std::string_view bytes)
{
    if (bytes.empty()) return 0;
    if (m_fd < 0 && (m_path.empty() || !Create(m_path))) return m_error ? m_error : EBADF;
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 16);
    for (const char c : bytes) {
        if (c == '\n') text += '\r';
        text += c;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(m_fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            m_error = n < 0 ? errno : ENOSPC;
            // A part of these bytes must not stay: they are written again in whole later.
            [[maybe_unused]] const int cut = ::ftruncate(m_fd, static_cast<off_t>(m_size));
            return m_error;
        }
        done += static_cast<std::size_t>(n);
    }
    // Counts stored bytes, added CRs included, and grows only after a complete append, so it is
    // the length a failed one is cut back to.
    m_size += text.size();
    return 0;
}

std::FILE* CaptureFile::OpenForReading() const
{
    if (m_fd < 0) return nullptr;
    const int fd = ::dup(m_fd);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    std::rewind(file);
    return file;
}

void CaptureFile::Close()
{
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

void CaptureFile::Remove()
{
    struct stat st {};
    // The name may by now belong to another file; matching device and inode show that it is still
    // this one.
    if (m_fd >= 0 && ::lstat(m_path.c_str(), &st) == 0 && st.st_dev == m_device && st.st_ino == m_inode)
        ::unlink(m_path.c_str());
    Close();
}

}  // namespace sonara4
