#pragma once

#include <string>

namespace sonara4 {

inline constexpr const char* kLicenceFileName = "License.txt";

// The text the licence box shows for the file at path: the file read in pieces of at most
// 127 characters (a line, or a part of a longer one), each piece without its CR and LF
// characters and followed by CR LF. A file that cannot be read gives an empty text.
std::string ReadLicenceText(const std::string& path);

}  // namespace sonara4
