#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace sonara4 {

// Reads a file line by line the way every reader of this program does: in text mode,
// where a CR LF pair on disk becomes the line end LF and any other CR stays part of the
// line, and with a fixed line buffer, so that a line longer than capacity - 1 characters
// comes in pieces. A line is returned with its LF when it has one; its size is the
// "length as read". Text after a NUL byte inside a piece is not seen, as with any C
// string reader (unless KeepNulBytes). Reading is buffered, so files of any size stream in constant memory.
class TextLineReader {
public:
    static constexpr int kDefaultCapacity = 128;

    TextLineReader() = default;
    explicit TextLineReader(const std::string& path) { Open(path); }
    ~TextLineReader();
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    // Opens a regular file for reading; false (and nothing open) for a missing file, a
    // directory, a device, a pipe or anything that cannot be read. Error() then tells why.
    bool Open(const std::string& path);
    // errno value of the last failed Open (EISDIR for a folder, EINVAL for anything that
    // is not a regular file); 0 after a successful one.
    int Error() const { return m_error; }
    // Writers that copy lines keep every byte, NUL bytes included.
    void KeepNulBytes(bool keep) { m_keepNul = keep; }
    void Close();
    bool IsOpen() const { return m_file != nullptr; }

    // Reads the next line or piece, at most capacity - 1 characters. At the end of the
    // file (nothing read) returns false and leaves line unchanged.
    bool ReadLine(std::string& line, int capacity = kDefaultCapacity);

    // Moves on over whole lines whose bytes hold none of letters, without reading them as
    // lines: a scanner that would pass such lines by anyway skips them in one library
    // scan per block. Stops at the start of the first line holding one of letters, before
    // a line that runs past the buffered block (ReadLine takes that one), at the end of
    // the file, or at limit, which is never passed. Called at a line start.
    void SkipLinesWithout(std::string_view letters, std::uint64_t limit = UINT64_MAX);

    // Raw byte offset of the next byte to be read; a line's start offset is this value
    // taken before reading it. Seek moves to such an offset.
    std::uint64_t Offset() const { return m_base + m_pos; }
    bool Seek(std::uint64_t offset);
    // Bytes from the current offset to the end of the file as it was when opened.
    std::uint64_t RemainingBytes() const { return m_size > Offset() ? m_size - Offset() : 0; }

private:
    bool Fill();
    int Peek();

    std::FILE* m_file = nullptr;
    int m_error = 0;
    bool m_keepNul = false;
    std::string m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_len = 0;
    std::uint64_t m_base = 0;
    std::uint64_t m_size = 0;
};

}  // namespace sonara4
