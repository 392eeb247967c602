/*
 * Reads a text file piece by piece and joins the pieces with uniform line ends.
 */
#include "ui/licence_text.h"

#include "base/text_line_reader.h"
#include "base/text_slices.h"

namespace sonara4 {

std::string ReadLicenceText(const std::string& path)
{
    std::string result;
    TextLineReader file;
    if (!file.Open(path)) return result;
    std::string piece;
    while (file.ReadLine(piece)) {
        // Removing both characters first keeps line ends from doubling.
        result += text::Remove(text::Remove(piece, '\r'), '\n');
        result += "\r\n";
    }
    return result;
}

}  // namespace sonara4
