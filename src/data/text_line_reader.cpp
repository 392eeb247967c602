/*
 * Reads a file in blocks and returns it as text lines with "\n" ends. buffer_ holds the current
 * block, pos_ the next byte in it, len_ its filled size and base_ the file offset of its start.
 * ReadLine() calls Fill() whenever the block is used up.
 */
#include "data/text_line_reader.h"

#include <sys/stat.h>

#include <algorithm>

namespace sonara4 {

namespace {
constexpr std::size_t kBlock = 64 * 1024;
}

TextLineReader::~TextLineReader() { Close(); }

bool TextLineReader::Open(const std::string& path)
{
    Close();
    struct stat st {};
    // fopen can succeed on a directory when opening for reading, so directories are refused here.
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) return false;
    buffer_.resize(kBlock);
    pos_ = len_ = 0;
    base_ = 0;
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
    // Adds the old block's length before fread sets the new one: after a first full block base_
    // goes from 0 to 65536.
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

int TextLineReader::Get()
{
    const int c = Peek();
    if (c != EOF) ++pos_;
    return c;
}

bool TextLineReader::ReadLine(std::string& line, int capacity)
{
    if (!file_ || capacity < 2) return false;
    // Longer lines come back in pieces of at most capacity - 1 characters.
    const std::size_t max = static_cast<std::size_t>(capacity - 1);
    piece_.clear();
    bool readAny = false;
    bool ended = false;
    while (!ended && piece_.size() < max) {
        if (pos_ >= len_ && !Fill()) break;
        readAny = true;
        const char* p = buffer_.data() + pos_;
        const std::size_t n = std::min(len_ - pos_, max - piece_.size());
        std::size_t k = 0;
        while (k < n && p[k] != '\n' && p[k] != '\r') ++k;
        if (k == n) {  // no line end in this stretch
            piece_.append(p, n);
            pos_ += n;
            continue;
        }
        piece_.append(p, k);
        pos_ += k;
        const int c = Get();
        // Peek() may load the next block, so a CR LF pair split between two blocks is still
        // recognised.
        if (c == '\r' && Peek() != '\n') {
            piece_.push_back('\r');  // a lone CR stays part of the line
            continue;
        }
        if (c == '\r') Get();  // CR LF on disk is one LF
        piece_.push_back('\n');
        ended = true;
    }
    if (!readAny) return false;
    const std::size_t nul = piece_.find('\0');
    if (nul != std::string::npos) piece_.resize(nul);
    line.assign(piece_);
    return true;
}

bool TextLineReader::Seek(std::uint64_t offset)
{
    if (!file_) return false;
    if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) return false;
    base_ = offset;
    // With len_ at 0 the next Fill() leaves base_ at offset.
    pos_ = len_ = 0;
    return true;
}

}  // namespace sonara4
