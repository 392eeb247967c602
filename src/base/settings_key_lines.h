#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sonara4 {

// The lines of a settings file of "KEY=value" lines (Sonara4.ini) that carry one key: read,
// and replaced while every other line of the file stays as it is, in its order. key is the
// start of such a line, "=" included ("EXPORT_FOLDER=").

// The values of the lines that start with key, in file order; none when the file cannot be read.
std::vector<std::string> ReadKeyValues(const std::string& path, std::string_view key);

// Rewrites the file with the lines of key holding values, one line each: where the first
// line of key was, else at the end. The file is replaced as a whole through the safe writer,
// or left as it was on failure. A value holding a line end is refused (false), as it would
// split the setting.
bool ReplaceKeyValues(const std::string& path, std::string_view key, const std::vector<std::string>& values);

}  // namespace sonara4
