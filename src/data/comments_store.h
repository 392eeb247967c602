#pragma once

#include <string>

#include "base/user_prompts.h"
#include "data/comments_block.h"
#include "data/section_index.h"

namespace sonara4 {

// The comments of a session, kept as a block of lines near the top of the session file:
// an empty line, the opening marker, the channel description line, the comment lines,
// the closing marker and an empty line, placed after the file's second line.

// Reads the comments block of the session file at path (found only when it begins within
// the first eleven lines). The result begins with CR LF (from the opening marker) and
// ends with the CR LF of the closing marker; every block line is trimmed at its end and
// ends with CR LF. A "CH_DESC ... END_CH_DESC" part that begins on the block's first line
// (where the writer puts the channel description) is moved to channelDescription; the
// user's comment lines are never taken for it. When the file cannot be opened, shows
// "IDS_ERR_OPEN_COMMENTS_FILE" with the file and the reason, sets channelDescription to
// "-1" and returns an empty text.
std::string GetFileComments(const std::string& path, std::string& channelDescription, IUserPrompts& prompts);

// Replaces the comments block of the session file at path by one holding
// channelDescription and comment, placed where the old block was (or after the second
// line). Only a well-formed block, where the readers find it, is removed; every other
// byte of the file is kept as it is. The session file is replaced atomically through a
// temporary file of its own beside it, and concurrent writers of the same file take
// turns. A file that is not a session (no instrument named in its first line), holds
// fewer than three lines, or is not a regular file is left alone, with a message saying
// why; so is a comment that CommentTextProblem refuses (the text is never altered). index,
// when given, is invalidated: the offsets of the sections change with the block. Returns
// false when the file was not rewritten.
bool SetFileComments(const std::string& path, const std::string& channelDescription, const std::string& comment,
                     IUserPrompts& prompts, SectionIndex* index = nullptr);

// Why text cannot be stored as comments, or an empty text when it can. The readers take a
// line holding four slashes in a row for a block marker, so only such a line is refused;
// single slashes and runs of up to three ("1/3 octave", "a///b") are kept. Lines are
// never joined when stored or read, so a run that a line end splits is harmless.
inline constexpr const char* kFourSlashesProblem =
    "four slashes in a row (////) cannot be kept in the comments: the session file marks the "
    "comments' end with them. Put a blank or another character between the slashes.";
std::string CommentTextProblem(const std::string& text);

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
