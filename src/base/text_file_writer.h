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
    bool IsOpen() const { return file_ != nullptr; }
    // Text with the LF -> CR LF translation.
    void Write(std::string_view text);
    // Bytes exactly as given (copies of lines read from another file).
    void WriteRaw(std::string_view bytes);
    // errno value of the first failure (open, write, flush or close); 0 when none.
    int Error() const { return error_; }
    // Flushes (and with sync, forces the data to disk) and closes; false when any write,
    // the flush or the close failed.
    bool Close(bool sync = false);

private:
    void Fail();

    std::FILE* file_ = nullptr;
    bool failed_ = false;
    int error_ = 0;
};

// Replaces a file as a whole: the new content is written to a temporary file of its own
// beside the target, flushed to disk and renamed over the target, so a failure at any point
// (a full disk, a killed process) leaves either the old or the new file, never a partial
// one or none.
//
// Only a regular file (or a name where nothing exists yet) is replaced; a device, a pipe,
// a folder or a dangling link is refused. Through a symbolic link the real file is
// replaced and the link stays. A file with other hard links is replaced by a new file
// under this name; its other names keep the previous content.
//
// The temporary file is locked while it is written. Temporary files of this target that
// no writer holds any more (left by a killed process) are removed by the next Open.
class AtomicFileReplacement {
public:
    explicit AtomicFileReplacement(std::string target);
    ~AtomicFileReplacement();  // removes the temporary file unless committed
    AtomicFileReplacement(const AtomicFileReplacement&) = delete;
    AtomicFileReplacement& operator=(const AtomicFileReplacement&) = delete;

    // Opens the temporary file; false when the target is refused or the temporary file
    // cannot be created. Error() tells why.
    bool Open();
    TextFileWriter& Writer() { return writer_; }
    // Closes the temporary file and renames it over the target; false (target untouched)
    // on any failure.
    bool Commit();
    const std::string& TemporaryPath() const { return temp_; }
    // The file that is replaced: the target with its symbolic links resolved.
    const std::string& FinalPath() const { return final_; }
    // errno value of the first failure; 0 when none.
    int Error() const { return error_; }

private:
    std::string target_;
    std::string final_;
    std::string temp_;
    TextFileWriter writer_;
    int lockFd_ = -1;  // holds the lock on the temporary file until the rename is done
    int error_ = 0;
    bool committed_ = false;
};

// The name prefix of the temporary files that replace the file named fileName.
std::string TemporaryNamePrefix(const std::string& fileName);

}  // namespace sonara4
