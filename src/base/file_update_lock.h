#pragma once

#include <string>

namespace sonara4 {

// An exclusive lock on a file for a read-modify-write that replaces it (comments): a second
// writer of the same file, in this process or another, waits until the first has renamed
// its new version into place, and then reads that version. The lock is taken on the file
// the name refers to at that moment, so a writer that waited on a file since replaced
// takes the lock again on the new one.
class FileUpdateLock {
public:
    FileUpdateLock() = default;
    ~FileUpdateLock();
    FileUpdateLock(const FileUpdateLock&) = delete;
    FileUpdateLock& operator=(const FileUpdateLock&) = delete;

    // False (errno value in Error()) when the file cannot be opened.
    bool Lock(const std::string& path);
    void Unlock();
    int Error() const { return m_error; }

private:
    int m_fd = -1;
    int m_error = 0;
};

}  // namespace sonara4
