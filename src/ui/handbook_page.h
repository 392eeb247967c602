#pragma once

#include <string>

namespace sonara4 {

// The local file the handbook opens: the working folder joined with the HANDBOOK page of
// Sonara4.ini, whose backslashes (the page is written "Help_Sonara4\HomeSA4.htm") are
// read as folder separators.
std::string HandbookPagePath(const std::string& workDir, const std::string& handbook);

}  // namespace sonara4
