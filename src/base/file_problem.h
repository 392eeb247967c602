#pragma once

#include <string>

namespace sonara4 {

// What went wrong with a file, in words a user understands: "no space left on the disk",
// "the folder is read-only", "permission denied", "not found", "is a folder", "is not a
// regular file" ... from an errno value.
std::string FileProblemWords(int error);

// One line for a message: the path and what went wrong with it, e.g.
// "/home/ann/run.sal: no space left on the disk".
std::string FileProblemLine(const std::string& path, int error);

// errno value of a path that a reader or writer of session files must refuse: 0 for a
// regular file (or, with mayBeMissing, a path where nothing exists yet), else ENOENT,
// EISDIR or EINVAL for a device, pipe, socket or anything else that is not a regular file.
// Symbolic links are followed.
int RegularFileProblem(const std::string& path, bool mayBeMissing = false);

}  // namespace sonara4
