/*
 * Reads just the last 64 bytes of the file, takes the offset written there after "startxref", and
 * then looks whether the word "xref" really stands at that offset. A missing, empty or unreadable
 * file gives false, the same answer as a damaged one.
 */
#include "print/pdf_file_check.h"

#include <cstdlib>
#include <fstream>

namespace sonara4 {
namespace {

// The end of a PDF: "startxref", the offset, "%%EOF", in at most this many bytes.
constexpr std::streamoff kTrailerLength = 64;

}  // namespace

bool PdfFileIsComplete(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : 0;
    if (size <= 0) return false;
    const std::streamoff from = size > kTrailerLength ? size - kTrailerLength : 0;
    std::string tail(static_cast<std::size_t>(size - from), '\0');
    file.seekg(from);
    if (!file.read(tail.data(), static_cast<std::streamsize>(tail.size()))) return false;
    const std::size_t eof = tail.rfind("%%EOF");
    const std::size_t startxref = tail.rfind("startxref");
    if (eof == std::string::npos || startxref == std::string::npos || startxref > eof) return false;
    if (tail.find_first_not_of(" \r\n", eof + 5) != std::string::npos) return false;
    char* end = nullptr;
    // strtoll skips the line break after the nine letters of "startxref". Without digits it leaves
    // end where it began, which tells a missing offset from an offset of 0.
    const long long offset = std::strtoll(tail.c_str() + startxref + 9, &end, 10);
    if (end == tail.c_str() + startxref + 9 || offset < 0 || offset + 4 > size) return false;
    std::string keyword(4, '\0');
    file.seekg(offset);
    return file.read(keyword.data(), 4) && keyword == "xref";
}

}  // namespace sonara4
