#include "base/text_line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace sonara4 {

namespace {
constexpr std::size_t kBlock = 64 * 1024;
}

TextLineReader::~TextLineReader() { Close(); }

bool TextLineReader::Open(const std::string& path)
{
    Close();
    m_error = 0;
    if (path.empty()) {
        m_error = ENOENT;
        return false;
    }
    // Opened without waiting (a pipe would block until a writer comes) and checked on the
    // open descriptor: only a regular file is read, never a device that never ends.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_error = errno;
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        m_error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_file = ::fdopen(fd, "rb");
    if (!m_file) {
        m_error = errno;
        ::close(fd);
        return false;
    }
    m_buffer.resize(kBlock);
    m_pos = m_len = 0;
    m_base = 0;
    m_size = static_cast<std::uint64_t>(st.st_size);
    return true;
}

void TextLineReader::Close()
{
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
}

bool TextLineReader::Fill()
{
    if (!m_file) return false;
    m_base += m_len;
    m_pos = 0;
    m_len = std::fread(m_buffer.data(), 1, m_buffer.size(), m_file);
    return m_len > 0;
}

int TextLineReader::Peek()
{
    if (m_pos >= m_len && !Fill()) return EOF;
    return static_cast<unsigned char>(m_buffer[m_pos]);
}

bool TextLineReader::ReadLine(std::string& line, int capacity)
{
    if (!m_file || capacity < 2) return false;
    if (m_pos >= m_len && !Fill()) return false;  // at the end: line stays as it was
    const std::size_t max = static_cast<std::size_t>(capacity - 1);
    std::size_t nul = std::string::npos;
    line.clear();
    while (line.size() < max) {
        if (m_pos >= m_len && !Fill()) break;
        const char* p = m_buffer.data() + m_pos;
        const std::size_t n = std::min(m_len - m_pos, max - line.size());
        // One pass for the line end, a CR and a NUL; lines are short, so a plain loop
        // beats several library scans.
        std::size_t k = 0;
        for (; k < n; ++k) {
            const unsigned char c = static_cast<unsigned char>(p[k]);
            if (c > '\r') continue;
            if (c == '\n' || c == '\r') break;
            if (c == '\0' && nul == std::string::npos) nul = line.size() + k;
        }
        if (k == n) {  // no line end in this stretch
            line.append(p, n);
            m_pos += n;
            continue;
        }
        if (p[k] == '\n') {
            line.append(p, k + 1);
            m_pos += k + 1;
            break;
        }
        line.append(p, k);
        m_pos += k + 1;
        if (Peek() != '\n') {
            line.push_back('\r');  // a lone CR stays part of the line
            continue;
        }
        ++m_pos;  // CR LF on disk is one LF
        line.push_back('\n');
        break;
    }
    if (nul != std::string::npos && !m_keepNul) line.resize(nul);  // a C string ends at its first NUL
    return true;
}

void TextLineReader::SkipLinesWithout(std::string_view letters, std::uint64_t limit)
{
    while (Offset() < limit) {
        if (m_pos >= m_len && !Fill()) return;
        const char* start = m_buffer.data() + m_pos;
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(m_len - m_pos, limit - Offset()));
        const char* hit = start + n;
        for (const char letter : letters) {
            if (const void* found = std::memchr(start, letter, static_cast<std::size_t>(hit - start)))
                hit = static_cast<const char*>(found);
        }
        // The last line end before the hit (or before the end of the stretch) closes the
        // last line that can be passed over.
        const void* lineEnd = hit > start ? ::memrchr(start, '\n', static_cast<std::size_t>(hit - start)) : nullptr;
        if (lineEnd) m_pos += static_cast<std::size_t>(static_cast<const char*>(lineEnd) + 1 - start);
        // A letter was found, or the stretch ends inside a line: ReadLine goes on from here.
        if (hit < start + n || m_pos < m_len) return;
    }
}

bool TextLineReader::Seek(std::uint64_t offset)
{
    if (!m_file) return false;
    if (std::fseek(m_file, static_cast<long>(offset), SEEK_SET) != 0) return false;
    m_base = offset;
    m_pos = m_len = 0;
    return true;
}

}  // namespace sonara4
