#pragma once

#include <cstdint>
#include <cstdio>
#include <limits>

#include "base/text_file_writer.h"

namespace sonara4 {

inline constexpr std::uint64_t kToEndOfFile = std::numeric_limits<std::uint64_t>::max();

// Appends bytes [from, to) of an open file to out exactly as they are (to = kToEndOfFile:
// up to the end of the file). Returns 0, or the errno value of a failed read.
int CopyFileRange(std::FILE* in, std::uint64_t from, std::uint64_t to, TextFileWriter& out);

}  // namespace sonara4
