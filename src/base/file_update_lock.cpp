#include "base/file_update_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sonara4 {

FileUpdateLock::~FileUpdateLock() { Unlock(); }

bool FileUpdateLock::Lock(const std::string& path)
{
    Unlock();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            m_error = errno;
            return false;
        }
        if (::flock(fd, LOCK_EX) != 0) {
            m_error = errno;
            ::close(fd);
            return false;
        }
        // Still the file the name refers to? A writer that held the lock may have renamed
        // a new version over it meanwhile.
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
            m_fd = fd;
            m_error = 0;
            return true;
        }
        ::close(fd);
    }
    m_error = EAGAIN;
    return false;
}

void FileUpdateLock::Unlock()
{
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

}  // namespace sonara4
