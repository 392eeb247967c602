/*
 * Checks the two conversions of a comments text: CommentsForEdit turns the stored CRLF block into
 * LF text without its outer blank lines, and CommentsForStore turns text back into CRLF lines,
 * cutting them at 100 characters.
 */
#include "ui/comments_form.h"

#include <gtest/gtest.h>

#include <string>

namespace sonara4 {
namespace {

TEST(CommentsFormTest, StoredTextIsShownWithoutTheBlocksBlankLines)
{
    EXPECT_EQ(CommentsForEdit("\r\n\r\nfirst line\r\nsecond\r\n\r\n"), "first line\nsecond");
    EXPECT_EQ(CommentsForEdit("\r\n\r\n"), "");
}

TEST(CommentsFormTest, LongLinesAreBrokenEvery100Characters)
{
    const std::string a(100, 'a'), b(100, 'b'), c(50, 'c');
    EXPECT_EQ(CommentsForStore(a + b + c), a + "\r\n" + b + "\r\n" + c);
}

TEST(CommentsFormTest, EachLineIsBrokenOnItsOwnSoStoredTextComesBackUnchanged)
{
    // The first two lines are exactly 100 characters long, so a break placed at 100 rather than
    // past it would add an empty line.
    const std::string stored = std::string(100, 'a') + "\r\n" + std::string(100, 'b') + "\r\n" + std::string(50, 'c');
    EXPECT_EQ(CommentsForStore(CommentsForEdit(stored)), stored);
    // Short lines stay whole, wherever they fall in the text.
    const std::string lines = std::string(60, 'x') + "\n" + std::string(60, 'y') + "\n\nend";
    EXPECT_EQ(CommentsForStore(lines), std::string(60, 'x') + "\r\n" + std::string(60, 'y') + "\r\n\r\nend");
}

}  // namespace
}  // namespace sonara4
