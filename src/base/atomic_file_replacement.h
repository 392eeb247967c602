#pragma once

#include <string>
#include <vector>

#include "base/text_file_writer.h"

namespace sonara4 {

// The output name that stands for the standard output instead of a file ("-o -").
inline constexpr const char* kStandardOutputName = "-";

// What one write may do to a file that is already there.
struct ReplacementRules {
    // false: an existing file is kept and the write refused with EEXIST. True for files
    // the program owns and for names the user chose to replace (--force, or the file
    // dialog's question answered).
    bool replaceExisting = true;
    // The files the new content is read from: a target that is one of them (the same file
    // after links are resolved) is refused with kFileIsAnInput, whatever replaceExisting says.
    std::vector<std::string> inputs;
};

// The one writer of every file the programs write, whether the user named it (Save as,
// save selected, PDF, workbook, CSV, picture) or the program owns it (settings files,
// SADumpFile.sal). It promises:
// - Atomic: the new content goes to a temporary file of its own beside the target, is
//   forced to disk and renamed over the target, so a failure at any point (a full disk, a
//   killed process) leaves the old file or the new one, never a partial one or none.
// - Only a regular file (or a name where nothing is yet) is replaced: a device, a pipe, a
//   socket, a folder or a dangling link is refused (EINVAL, EISDIR, ENOENT).
// - Through a symbolic link the real file is replaced and the link stays. A file with other
//   hard links is replaced by a new file under this name; its other names keep the
//   previous content.
// - The rules: an existing file is kept unless replaceExisting, and an input is never the
//   output.
// - Leftovers: the temporary file is locked while it is written; temporary files of this
//   target that no writer holds (left by a killed process) are removed by the next Open.
// The content is written through Writer(), or by a library that opens TemporaryPath() by
// name (the file is already there and locked; it must be written in place, not replaced).
//
// The target kStandardOutputName writes to the standard output: the content is put
// together in a temporary file of the system's temp folder and copied out by Commit, so
// that a failed write sends nothing.
class AtomicFileReplacement {
public:
    explicit AtomicFileReplacement(std::string target, ReplacementRules rules = {});
    ~AtomicFileReplacement();  // removes the temporary file unless committed
    AtomicFileReplacement(const AtomicFileReplacement&) = delete;
    AtomicFileReplacement& operator=(const AtomicFileReplacement&) = delete;

    // Checks the target against the rules and opens the temporary file; false when the
    // target is refused or the temporary file cannot be created. Error() tells why.
    bool Open();
    TextFileWriter& Writer() { return m_writer; }
    // Closes the temporary file, forces it to disk and renames it over the target (or
    // copies it to the standard output); false (target untouched) on any failure.
    bool Commit();

    const std::string& Target() const { return m_target; }
    bool ToStandardOutput() const { return m_target == kStandardOutputName; }
    const std::string& TemporaryPath() const { return m_temp; }
    // The file that is replaced: the target with its symbolic links resolved.
    const std::string& FinalPath() const { return m_final; }
    // errno value (or kFileIsAnInput) of the first failure; 0 when none.
    int Error() const { return m_error; }
    // What a message calls the target: its name as given, or "the standard output".
    std::string TargetName() const;

private:
    bool OpenStandardOutput();
    bool OpenTemporaryIn(const std::string& folder, const std::string& fileName);
    bool CopyToStandardOutput();
    bool RenameOverTarget();
    bool Fail(int error);

    std::string m_target;
    ReplacementRules m_rules;
    std::string m_final;
    std::string m_temp;
    TextFileWriter m_writer;
    int m_lockFd = -1;  // holds the lock on the temporary file until the rename is done
    int m_error = 0;
};

// The name prefix of the temporary files that replace the file named fileName.
std::string TemporaryNamePrefix(const std::string& fileName);

}  // namespace sonara4
