#pragma once

#include <string>

namespace sonara4 {

// Whether the PDF file at path was written to its end with nothing lost on the way: it
// ends with "%%EOF" and its cross-reference table stands where "startxref" says. The PDF
// engine of the printer counts the bytes it meant to write, so a write that failed (a full
// disk) moves the table away from that place or cuts the end. Used where the engine
// writes the file itself and does not tell of failed writes.
bool PdfFileIsComplete(const std::string& path);

}  // namespace sonara4
