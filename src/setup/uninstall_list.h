#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sonara4 {

// An uninstall list names a hundred files or so; a larger file is not one.
inline constexpr std::uintmax_t kMaxUninstallListBytes = 1024 * 1024;

struct UninstallListText {
    std::vector<std::string> lines;
    // 0 when the list was read; else why not: ENOENT (no list), EINVAL (a pipe, a device or
    // anything else that is not a regular file, also behind a link), EFBIG (larger than
    // kMaxUninstallListBytes), or the errno value of a failed open or read.
    int error = 0;
};

// The lines of an uninstall list, whole however long and with every byte they hold (a NUL
// too: judging a line is the reader's caller's business), each without its trailing white
// space (the line end, CR LF or CR CR LF included). The file is opened without waiting (a
// pipe with no writer does not block) and read only when it is a regular file of at most
// kMaxUninstallListBytes.
UninstallListText ReadUninstallList(const std::filesystem::path& file);

// Whether a line holds a NUL or another control character: such a line names no file the
// installer wrote, and the system would see only a part of it.
bool HoldsControlBytes(const std::string& line);

// Appends one path as a line; false when the list cannot be opened for appending.
bool AppendToUninstallList(const std::filesystem::path& file, const std::filesystem::path& path);

}  // namespace sonara4
