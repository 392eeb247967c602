/*
 * Copies a byte range in blocks of up to 64 KiB, so memory use does not grow with the range.
 */
#include "base/file_copy.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace sonara4 {

int CopyFileRange(std::FILE* in, std::uint64_t from, std::uint64_t to, TextFileWriter& out)
{
    if (std::fseek(in, static_cast<long>(from), SEEK_SET) != 0) return errno;
    char block[64 * 1024];
    std::uint64_t left = to - from;
    while (left > 0) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(left, sizeof block));
        const std::size_t n = std::fread(block, 1, want, in);
        // Both the end of the file and a read error give zero bytes; ferror tells them apart
        // below.
        if (n == 0) break;
        out.WriteRaw(std::string_view(block, n));
        left -= n;
    }
    return std::ferror(in) ? (errno ? errno : EIO) : 0;
}

}  // namespace sonara4
