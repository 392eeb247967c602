#include "base/text_line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace sonara4 {

namespace {
constexpr std::size_t kBlock = 64 * 1024;
}

TextLineReader::~TextLineReader() { Close(); }

bool TextLineReader::Open(const std::string& path)
{
    Close();
    error_ = 0;
    if (path.empty()) {
        error_ = ENOENT;
        return false;
    }
    // Opened without waiting (a pipe would block until a writer comes) and checked on the
    // open descriptor: only a regular file is read, never a device that never ends.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file_ = ::fdopen(fd, "rb");
    if (!file_) {
        error_ = errno;
        ::close(fd);
        return false;
    }
    buffer_.resize(kBlock);
    pos_ = len_ = 0;
    base_ = 0;
    size_ = static_cast<std::uint64_t>(st.st_size);
    return true;
}

void TextLineReader::Close()
{
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

bool TextLineReader::Fill()
{
    if (!file_) return false;
    base_ += len_;
    pos_ = 0;
    len_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    return len_ > 0;
}

int TextLineReader::Peek()
{
    if (pos_ >= len_ && !Fill()) return EOF;
    return static_cast<unsigned char>(buffer_[pos_]);
}

bool TextLineReader::ReadLine(std::string& line, int capacity)
{
    if (!file_ || capacity < 2) return false;
    if (pos_ >= len_ && !Fill()) return false;  // at the end: line stays as it was
    const std::size_t max = static_cast<std::size_t>(capacity - 1);
    std::size_t nul = std::string::npos;
    line.clear();
    while (line.size() < max) {
        if (pos_ >= len_ && !Fill()) break;
        const char* p = buffer_.data() + pos_;
        const std::size_t n = std::min(len_ - pos_, max - line.size());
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
            pos_ += n;
            continue;
        }
        if (p[k] == '\n') {
            line.append(p, k + 1);
            pos_ += k + 1;
            break;
        }
        line.append(p, k);
        pos_ += k + 1;
        if (Peek() != '\n') {
            line.push_back('\r');  // a lone CR stays part of the line
            continue;
        }
        ++pos_;  // CR LF on disk is one LF
        line.push_back('\n');
        break;
    }
    if (nul != std::string::npos && !keepNul_) line.resize(nul);  // a C string ends at its first NUL
    return true;
}

bool TextLineReader::Seek(std::uint64_t offset)
{
    if (!file_) return false;
    if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) return false;
    base_ = offset;
    pos_ = len_ = 0;
    return true;
}

}  // namespace sonara4
