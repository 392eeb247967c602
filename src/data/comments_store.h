#pragma once

#include <string>

#include "base/user_prompts.h"
#include "data/section_index.h"

namespace sonara4 {

// The comments of a session, kept as a block of lines near the top of the session file:
// an empty line, the opening marker, the channel description line, the comment lines,
// the closing marker and an empty line, placed after the file's second line.

inline constexpr const char* kCommentsOpeningMarker = "///////////////////////COMMENTS////////////////";
inline constexpr const char* kCommentsClosingMarker = "///////////////////////////////////////////////";
inline constexpr const char* kCommentsScratchFileName = "EditComm.txt";

// Reads the comments block of the session file at path (found only when it begins within
// the first eleven lines). The result begins with CR LF (from the opening marker) and
// ends with the CR LF of the closing marker; every block line is trimmed at its end and
// ends with CR LF. A "CH_DESC ... END_CH_DESC" part is moved to channelDescription.
// When the file cannot be opened, shows "IDS_ERR_OPEN_COMMENTS_FILE", sets
// channelDescription to "-1" and returns an empty text.
std::string GetFileComments(const std::string& path, std::string& channelDescription, IUserPrompts& prompts);

// Replaces the comments block of the session file at path by one holding
// channelDescription and comment, going through the scratch file workDir + "EditComm.txt"
// (workDir ends with a separator). The session file is replaced atomically: until the new
// content is complete on disk the old file stays in place. A file of fewer than three
// lines gets no block. index, when given, is invalidated: the offsets of the sections
// change with the block. Returns false when the file was not rewritten.
bool SetFileComments(const std::string& path, const std::string& workDir,
                     const std::string& channelDescription, const std::string& comment,
                     IUserPrompts& prompts, SectionIndex* index = nullptr);

// The comments dialog's line breaking: a CR LF is inserted after every 100 characters of
// the text (counted on the text as it grows, whatever it holds there, and only inside the
// text). Characters are counted as UTF-8 code points, so a character is never cut in two;
// an invalid byte counts as one character. A line is also broken before it would exceed
// kMaxCommentLineBytes bytes, so that every stored line fits the readers' 128-byte line
// buffer with its line end.
inline constexpr int kCommentLineCharacters = 100;
inline constexpr int kMaxCommentLineBytes = 125;
std::string BreakCommentLines(const std::string& text);

}  // namespace sonara4
