#pragma once

#include <string>

namespace sonara4 {

// The problem of an output file that is one of the files the content is read from (no
// errno value says that).
inline constexpr int kFileIsAnInput = -1;
// A folder that exists but takes no new file, although no permission is missing (a
// system folder such as /proc or /sys answers "no such file" to a new name).
inline constexpr int kFolderTakesNoFiles = -2;

// What went wrong with a file, in words a user understands: "no space left on the disk",
// "the folder is read-only", "permission denied", "not found", "is a folder", "is not a
// regular file" ... from an errno value (or kFileIsAnInput, kFolderTakesNoFiles).
std::string FileProblemWords(int error);

// One line for a message: the path and what went wrong with it, e.g.
// "/home/ann/run.sal: no space left on the disk".
std::string FileProblemLine(const std::string& path, int error);

// The same for a file that could not be written: "Cannot write /home/ann/r.pdf: no space
// left on the disk".
std::string CannotWriteLine(const std::string& path, int error);

// The likeliest cause of a failed write of the file (or into the folder) at path when no
// errno value came with it (a library that keeps it to itself): ENOSPC when its disk holds
// no free block, else EIO.
int WriteFailureCause(const std::string& path);

// errno value of a path that a reader or writer of session files must refuse: 0 for a
// regular file (or, with mayBeMissing, a path where nothing exists yet), else ENOENT,
// EISDIR or EINVAL for a device, pipe, socket or anything else that is not a regular file.
// Symbolic links are followed.
int RegularFileProblem(const std::string& path, bool mayBeMissing = false);

}  // namespace sonara4
