/*
 * Writes a file through a C stream opened in binary mode, so the CR LF translation is done here
 * and not by the library. Open or OpenDescriptor first closes the previous file and clears its
 * error; the writes only record a failure, and Close gives the verdict on all of them.
 */
#include "base/text_file_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace sonara4 {

TextFileWriter::~TextFileWriter() { Close(); }

bool TextFileWriter::Open(const std::string& path, Mode mode)
{
    Close();
    m_failed = false;
    m_error = 0;
    m_file = std::fopen(path.c_str(), mode == Mode::Append ? "ab" : "wb");
    if (!m_file) Fail();
    return m_file != nullptr;
}

bool TextFileWriter::OpenDescriptor(int fd)
{
    Close();
    m_failed = false;
    m_error = 0;
    m_file = ::fdopen(fd, "wb");
    if (!m_file) {
        // Recorded before close(), which may change errno.
        Fail();
        ::close(fd);
    }
    return m_file != nullptr;
}

void TextFileWriter::Fail()
{
    // Only the first failure sets m_error, so a later failed flush does not hide the cause.
    if (!m_failed) m_error = errno;
    m_failed = true;
}

void TextFileWriter::WriteRaw(std::string_view bytes)
{
    if (!m_file) {
        m_failed = true;
        return;
    }
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) Fail();
}

void TextFileWriter::Write(std::string_view text)
{
    if (!m_file) {
        m_failed = true;
        return;
    }
    // "a\nb" goes out as "a", CR LF, "b"; an empty line writes the CR LF alone.
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        const std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        if (end > start && std::fwrite(text.data() + start, 1, end - start, m_file) != end - start) Fail();
        if (lf == std::string_view::npos) break;
        if (std::fwrite("\r\n", 1, 2, m_file) != 2) Fail();
        start = lf + 1;
    }
}

bool TextFileWriter::Close(bool sync)
{
    if (!m_file) return !m_failed;
    if (std::fflush(m_file) != 0) Fail();
    if (sync && ::fsync(fileno(m_file)) != 0) Fail();
    if (std::fclose(m_file) != 0) Fail();
    m_file = nullptr;
    return !m_failed;
}

}  // namespace sonara4
