#pragma once

#include <string>

#include "base/text_line_reader.h"

namespace sonara4 {

// The line reader shared by the body parsers. Each parser keeps one line buffer for all
// its reads; a read at the end of the file leaves the buffer as it was, so the parser
// goes on with the last line read.

// Reads the next line into buffer; false at the end of the file (buffer unchanged).
bool ReadTextLine(TextLineReader& file, std::string& buffer);

// Reads lines until one whose length as read (line end included) is at least minLength
// and returns it; at the end of the file, the last line read.
const std::string& ReadSignificantLine(TextLineReader& file, std::string& buffer, int minLength);

}  // namespace sonara4
