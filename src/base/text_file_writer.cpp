#include "base/text_file_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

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

}  // namespace sonara4
