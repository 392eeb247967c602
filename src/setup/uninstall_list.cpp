/*
 * Reads and extends the text file that lists installed paths, one a line. ReadUninstallList opens
 * the file once, checks type and size on that descriptor, reads it with a bound and splits it into
 * trimmed lines; the first failing step sets the error and leaves the lines empty.
 * HoldsControlBytes is a separate test for callers, as reading rejects no line for its content.
 */
#include "setup/uninstall_list.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace sonara4 {

namespace {

// Closes the descriptor when it goes out of scope.
class OpenFile {
public:
    // O_NOCTTY keeps a terminal opened by this path from becoming the controlling one, and
    // O_CLOEXEC keeps the descriptor out of programs started later.
    explicit OpenFile(const std::filesystem::path& file)
        : m_fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
    {
    }
    ~OpenFile()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Reads at most limit + 1 bytes, so that a file that grew past the limit is noticed.
int ReadBounded(int fd, std::uintmax_t limit, std::string& bytes)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return 0;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // Tested after each append, so bytes may pass the limit by up to one buffer before this
        // returns; a file of exactly limit bytes is accepted.
        if (bytes.size() > limit) return EFBIG;
    }
}

std::vector<std::string> SplitTrimmedLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        const auto last = line.find_last_not_of(" \t\r\n\v\f");
        // A line of nothing but white space becomes empty yet is still kept, and leading blanks
        // stay: " a.txt \r\r\n" gives " a.txt".
        line.erase(last == std::string::npos ? 0 : last + 1);
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

}  // namespace

UninstallListText ReadUninstallList(const std::filesystem::path& file)
{
    UninstallListText list;
    const OpenFile in(file);
    if (in.fd() < 0) {
        list.error = errno;
        return list;
    }
    struct stat st {};
    // Asks about the open descriptor, not the path, so the file checked is the file read even if
    // the path is replaced meanwhile.
    if (::fstat(in.fd(), &st) != 0) {
        list.error = errno;
        return list;
    }
    if (!S_ISREG(st.st_mode)) {
        list.error = EINVAL;
        return list;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxUninstallListBytes) {
        list.error = EFBIG;
        return list;
    }
    std::string bytes;
    list.error = ReadBounded(in.fd(), kMaxUninstallListBytes, bytes);
    if (list.error == 0) list.lines = SplitTrimmedLines(bytes);
    return list;
}

bool HoldsControlBytes(const std::string& line)
{
    // Without the cast, bytes of UTF-8 letters would be negative where char is signed and would
    // count as control characters. A tab counts as one.
    for (const char c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    return false;
}

bool AppendToUninstallList(const std::filesystem::path& file, const std::filesystem::path& path)
{
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) return false;
    out << path.string() << '\n';
    // The stream buffers, so a write error such as a full disk may show only at the flush; that
    // also gives false.
    return static_cast<bool>(out.flush());
}

}  // namespace sonara4
