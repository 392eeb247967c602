#pragma once

#include <cstdint>
#include <string>

#include "base/text_line_reader.h"

namespace sonara4 {

inline constexpr const char* kCommentsOpeningMarker = "///////////////////////COMMENTS////////////////";
inline constexpr const char* kCommentsClosingMarker = "///////////////////////////////////////////////";

// Where the comments block of a session file lies, as every reader finds it: it opens at
// the first line holding "////" among lines 2 to 11 (line 1, the banner, never counts) and closes at the next line
// holding "////". Only a block with both markers counts; its lines are the user's text,
// which no section reader takes for data.
struct CommentsBlock {
    bool found = false;
    std::uint64_t begin = 0;  // offset of the opening marker line
    std::uint64_t end = 0;    // offset just after the closing marker line
    int openingLine = 0;      // line numbers (as read, from 1) of the two markers
    int closingLine = 0;

    // The line that starts at offset lies inside the block (markers included).
    bool Holds(std::uint64_t offset) const { return found && offset >= begin && offset < end; }
};

// Reads the file from its start; leaves it positioned at the start again.
CommentsBlock FindCommentsBlock(TextLineReader& file);
CommentsBlock FindCommentsBlock(const std::string& path);

// A line that the readers take for a comments marker.
bool IsCommentsMarker(const std::string& line);

}  // namespace sonara4
