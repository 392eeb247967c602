// The flow of text of the session report: lines broken to the page's width, a table that
// goes on over a page break repeats its titles, nothing runs into the footer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session_report/page_flow.h"
#include "session_report/session_overview.h"

namespace sonara4 {
namespace {

TEST(BreakIntoLines, BreaksAtBlanksAndCutsOnlyAWordLongerThanALine)
{
    struct Case {
        std::string text;
        std::size_t width;
        std::vector<std::string> lines;
    };
    // Empty text still gives one empty line, and runs of blanks shrink to one. With width 9, "one
    // two" takes 7 characters and "three" would make 13, so it moves down. The rest of a cut word
    // shares its line with the next word: "kl mn" fills exactly 5.
    const Case cases[] = {
        {"", 10, {""}},
        {"short", 10, {"short"}},
        {"one two three four", 9, {"one two", "three", "four"}},
        {"  spaced   out  ", 20, {"spaced out"}},
        {"abcdefghijkl mn", 5, {"abcde", "fghij", "kl mn"}},
        {"d\xC3\xA9j\xC3\xA0 vu", 4, {"d\xC3\xA9j\xC3\xA0", "vu"}},  // counted in characters, not bytes
    };
    for (const Case& c : cases) EXPECT_EQ(BreakIntoLines(c.text, c.width), c.lines) << c.text;
}

TEST(PageFlow, ATableOverAPageBreakRepeatsItsTitlesAndNoLinePassesTheFooter)
{
    const PageMetrics metrics{2480, 1200, 50, 40, 60, 20};
    PageFlow flow(metrics);
    flow.Heading("Clock hours");
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < 60; ++i) rows.push_back({"row" + std::to_string(i), std::to_string(i)});
    flow.Table({{"From", 10, PrintAlign::Left}, {"Levels", 8, PrintAlign::Right}}, rows);

    const auto& pages = flow.Pages();
    ASSERT_GT(pages.size(), 2u);
    // Runs on across the pages, so a row lost, doubled or out of order at a page break fails.
    int rowsSeen = 0;
    for (const auto& page : pages) {
        std::vector<std::string> texts;
        for (const PageItem& item : page) {
            EXPECT_LE(item.rect.bottom, RowBottomLimit(metrics));
            if (item.kind == PageItem::Text) texts.push_back(item.text);
        }
        // The heading stands only where the table starts; on a page without it the column titles
        // come first.
        const std::size_t titles = texts[0] == "Clock hours" ? 1 : 0;
        // Two titles plus at least one row of two cells: no page may end with titles alone.
        ASSERT_GE(texts.size(), titles + 4);
        EXPECT_EQ(texts[titles], "From");
        EXPECT_EQ(texts[titles + 1], "Levels");
        // Each row gives two texts, so a step of 2 visits the first cells.
        for (std::size_t t = titles + 2; t < texts.size(); t += 2) EXPECT_EQ(texts[t], "row" + std::to_string(rowsSeen++));
    }
    EXPECT_EQ(rowsSeen, 60);
}

TEST(FirmwareOfHeadLines, TheWordAfterFwOrRev)
{
    // The carriage return and the words after the version are left out.
    EXPECT_EQ(FirmwareOfHeadLines({"***** Arvicon Instrument : SL4420 ****\r", "ARVICON SL4420  FW 2.04  MEMORY DUMP\r"}),
              "2.04");
    EXPECT_EQ(FirmwareOfHeadLines({"ARVICON SL4410", "REV. 3.1b "}), "3.1b");
    // "FWD" merely begins with FW, so it does not count and the result is empty.
    EXPECT_EQ(FirmwareOfHeadLines({"ARVICON SL4420  MEMORY DUMP", "FWD"}), "");
}

}  // namespace
}  // namespace sonara4
