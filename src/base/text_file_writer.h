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
    bool IsOpen() const { return file_ != nullptr; }
    // Text with the LF -> CR LF translation.
    void Write(std::string_view text);
    // Flushes (and with sync, forces the data to disk) and closes; false when any write,
    // the flush or the close failed.
    bool Close(bool sync = false);

private:
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

// Replaces a file as a whole: the new content is written to a temporary file beside the
// target, flushed to disk and renamed over the target, so a failure at any point leaves
// either the old or the new file, never a partial one or none.
class AtomicFileReplacement {
public:
    explicit AtomicFileReplacement(std::string target);
    ~AtomicFileReplacement();  // removes the temporary file unless committed
    AtomicFileReplacement(const AtomicFileReplacement&) = delete;
    AtomicFileReplacement& operator=(const AtomicFileReplacement&) = delete;

    // Opens the temporary file; false when it cannot be created.
    bool Open();
    TextFileWriter& Writer() { return writer_; }
    // Closes the temporary file and renames it over the target; false (target untouched)
    // on any failure.
    bool Commit();
    const std::string& TemporaryPath() const { return temp_; }

private:
    std::string target_;
    std::string temp_;
    TextFileWriter writer_;
    bool committed_ = false;
};

}  // namespace sonara4
