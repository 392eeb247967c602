#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace sonara4 {

// The capture file of a download: a file the program makes itself at the start of every
// download and appends the received bytes to as they arrive, each append going straight to
// the file, so that a crash keeps what had arrived. Whatever stood under its name before
// (an earlier capture, a symbolic link, another file's hard link) is removed first and the
// new file is created exclusively without following links: no byte is ever written to a
// file the program did not make. Received LF are stored as CR LF (text mode).
class CaptureFile {
public:
    CaptureFile() = default;
    ~CaptureFile();
    CaptureFile(const CaptureFile&) = delete;
    CaptureFile& operator=(const CaptureFile&) = delete;

    // Makes the file anew at path; false when it cannot (a folder stands there, the folder
    // is read-only ...): Error() tells why, and Append tries again.
    bool Create(const std::string& path);
    bool IsOpen() const { return m_fd >= 0; }
    // Appends bytes; 0, or the errno value of the failure, after which none of these bytes
    // stays in the file.
    int Append(std::string_view bytes);
    // A reading handle on the whole file, from its start; null when there is none. The
    // caller closes it.
    std::FILE* OpenForReading() const;
    // Closes the file; it stays on disk with what it holds.
    void Close();
    // Removes the file from its folder, if its name still names it, and closes it.
    void Remove();

    const std::string& Path() const { return m_path; }
    // errno value of the last failed Create or Append; 0 when none.
    int Error() const { return m_error; }

private:
    std::string m_path;
    int m_fd = -1;
    int m_error = 0;
    std::uint64_t m_size = 0;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

}  // namespace sonara4
