#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sonara4 {

// The lines of an uninstall list, whole however long, each without its trailing white space
// (the line end, CR LF or CR CR LF included). Nothing when the file cannot be opened.
std::optional<std::vector<std::string>> ReadUninstallList(const std::filesystem::path& file);

// Appends one path as a line; false when the list cannot be opened for appending.
bool AppendToUninstallList(const std::filesystem::path& file, const std::filesystem::path& path);

}  // namespace sonara4
