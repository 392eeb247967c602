/*
 * Checks that ReadLicenceText gives CRLF lines of at most 127 characters, and that
 * HandbookPagePath joins a folder and a page with forward slashes.
 */
#include "ui/licence_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"
#include "ui/handbook_page.h"

namespace sonara4 {
namespace {

TEST(LicenceTextTest, LinesEndInCrLfAndLongLinesBreakAt127Characters)
{
    testing::TempDir dir;
    const std::string longLine(300, 'x');
    const std::string path = dir.Write("License.txt", "Sonara4\r\n\r\n" + longLine + "\nend");
    // 300 characters give pieces of 127, 127 and 46. The bare LF and the unterminated last line
    // both come back as CRLF.
    EXPECT_EQ(ReadLicenceText(path), "Sonara4\r\n\r\n" + std::string(127, 'x') + "\r\n" +
                                         std::string(127, 'x') + "\r\n" + std::string(46, 'x') +
                                         "\r\nend\r\n");
}

TEST(LicenceTextTest, MissingFileGivesAnEmptyText)
{
    testing::TempDir dir;
    EXPECT_EQ(ReadLicenceText(dir.file("License.txt")), "");
}

TEST(HandbookPageTest, BackslashesOfThePageAreFolderSeparators)
{
    EXPECT_EQ(HandbookPagePath("/home/u/Sonara4/", "Help_Sonara4\\HomeSA4.htm"),
              "/home/u/Sonara4/Help_Sonara4/HomeSA4.htm");
    // A folder without a closing slash gets one.
    EXPECT_EQ(HandbookPagePath("/w", "a/b.htm"), "/w/a/b.htm");
}

}  // namespace
}  // namespace sonara4
