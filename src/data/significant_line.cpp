/*
 * Supplies the body parsers with lines and passes over short ones, whose size counts the line end
 * too.
 */
#include "data/significant_line.h"

namespace sonara4 {

bool ReadTextLine(TextLineReader& file, std::string& buffer)
{
    return file.ReadLine(buffer);
}

const std::string& ReadSignificantLine(TextLineReader& file, std::string& buffer, int minLength)
{
    while (file.ReadLine(buffer)) {
        if (static_cast<int>(buffer.size()) >= minLength) break;
    }
    return buffer;
}

}  // namespace sonara4
