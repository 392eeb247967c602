#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace sonara4 {

// Writes a file in text mode: every LF written is stored as CR LF, so a line written
// with an explicit CR LF is stored as CR CR LF. Errors are remembered and reported by
// Close(), so a caller can tell a complete file from a partial one.
class TextFileWriter {
public:
    enum class Mode { Truncate, Append };

    TextFileWriter() = default;
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    bool Open(const std::string& path, Mode mode = Mode::Truncate);
    // Writes to an open descriptor, which the writer then owns.
    bool OpenDescriptor(int fd);
    bool IsOpen() const { return m_file != nullptr; }
    // Text with the LF -> CR LF translation.
    void Write(std::string_view text);
    // Bytes exactly as given (copies of lines read from another file).
    void WriteRaw(std::string_view bytes);
    // errno value of the first failure (open, write, flush or close); 0 when none.
    int Error() const { return m_error; }
    // Flushes (and with sync, forces the data to disk) and closes; false when any write,
    // the flush or the close failed.
    bool Close(bool sync = false);

private:
    void Fail();

    std::FILE* m_file = nullptr;
    bool m_failed = false;
    int m_error = 0;
};

}  // namespace sonara4
