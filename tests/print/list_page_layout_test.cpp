// Page layout of the printed lists, as tables: columns, pagination, page steps.
#include "print/list_page_layout.h"

#include <gtest/gtest.h>

#include "print/page_items.h"

namespace sonara4 {
namespace {

// Checks how a printed list is split into pages and columns, and which drawing items make up one
// page. The tests build page metrics and a small list by hand, run them through the layout
// functions and compare the result with positions worked out from the font heights th, bh and fh
// and the character width cx. A change to a margin or pitch in the layout therefore shows up here
// as different numbers. The last test goes on from the layout to the ordered items of a page.
PageMetrics A4At(int dpi, int th, int bh, int fh, int cx)
{
    return {static_cast<int>(8.27 * dpi), static_cast<int>(11.69 * dpi), th, bh, fh, cx};
}

// Each row gets three cells whatever the number of columns, so a two-column list leaves the "w"
// cell unprinted.
PrintList Cells(std::vector<PrintColumn> columns, int rows)
{
    std::vector<std::vector<std::string>> cells;
    for (int r = 0; r < rows; ++r) cells.push_back({"r" + std::to_string(r), "v", "w"});
    return PrintList::OfCells(std::move(columns), std::move(cells));
}

TEST(ListPageLayout, RowsPerPageFollowsTheFormulaAndEveryRowOfItFits)
{
    // th, bh, fh as the printer fonts give them at each resolution, and A4, A5, letter, A3.
    for (int dpi : {72, 96, 150, 300, 600, 1200, 2400}) {
        for (double scale : {0.7, 1.0, 1.41}) {
            // Integer division truncates at both steps: at 300 dpi th is 12 * 300 / 96 = 37, then
            // 37 * 115 / 100 = 42, and bh is 31, then 35.
            const int th = 12 * dpi / 96 * 115 / 100, bh = 10 * dpi / 96 * 115 / 100;
            PageMetrics page = A4At(dpi, th, bh, th, bh / 2);
            page.pageHeight = static_cast<int>(page.pageHeight * scale);
            const int perPage = RowsPerPage(page);
            // Three rows beyond ten full pages force an eleventh, partly filled page.
            const auto pages = PaginateRows(10 * perPage + 3, page);
            ASSERT_EQ(pages.size(), 11u) << dpi;
            // The end of a page is one past its last row, so a first page starting at row 0 ends
            // at perPage.
            EXPECT_EQ(pages[0].end, perPage) << dpi;
            // The last row of a full page still ends above the limit.
            EXPECT_LE(FirstRowTop(page) + (perPage - 1) * RowPitch(page) + bh, RowBottomLimit(page)) << dpi << " " << scale;
        }
    }
}

TEST(ListPageLayout, ExactMultipleEmptyListAndTinyPage)
{
    const PageMetrics page{2480, 3508, 50, 40, 50, 20};
    const int perPage = RowsPerPage(page);
    // 3174 pixels remain for rows of 40 + 6 pixels, so 69 fit, and 207 rows fill three pages
    // without an empty fourth.
    EXPECT_EQ(perPage, (3508 - (50 + 14) - 40 - (4 * 50 + 20) - 10) / 46);
    EXPECT_EQ(PaginateRows(3 * perPage, page).size(), 3u);
    // An empty list still yields one page, with an empty row range.
    const auto empty = PaginateRows(0, page);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].first, empty[0].end);
    // A page too short for any row below the header still prints every row, one a page.
    const PageMetrics tiny{2480, 400, 50, 40, 50, 20};
    // The formula above leaves 66 pixels at this height, which is one 46-pixel row a page.
    const auto pages = PaginateRows(5, tiny);
    ASSERT_EQ(pages.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pages[static_cast<std::size_t>(i)].first, i);
}

TEST(ListPageLayout, ZeroWidthColumnsAreLeftOutAndColumnsPastThePageAreCut)
{
    const PrintList list = Cells({{"Freq", 100}, {"Hidden", 0}, {"Leq", 100}}, 4);
    const PageMetrics page{2480, 3508, 50, 40, 50, 20};
    const auto placed = PlaceColumns(list, page);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].column, 0);
    EXPECT_EQ(placed[0].x, 300);
    EXPECT_EQ(placed[0].width, 5 * 20);  // "Freq" + 1 characters
    // The index is the one in the list, not among the placed columns: "Leq" stays 2 after "Hidden"
    // is dropped, and moves up to 300 + 100.
    EXPECT_EQ(placed[1].column, 2);
    EXPECT_EQ(placed[1].x, 400);
    EXPECT_EQ(placed[1].width, 4 * 20);

    const PrintList wide = PrintList::OfCells({{"A", 1}, {std::string(60, 'B'), 1}, {"C", 1}}, {});
    // "C" would fit at 340 if "B" were merely skipped, but placing ends at the first column that
    // runs past the page.
    const auto cut = PlaceColumns(wide, {1000, 3508, 50, 40, 50, 20});  // 300 + 40 + 1220 > 1000
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].column, 0);
}

TEST(ListPageLayout, CellsAreReadUpTo254Characters)
{
    const PrintList list = PrintList::OfCells({{"T", 1}}, {{std::string(300, 'x')}});
    EXPECT_EQ(list.Cell(0, 0).size(), 254u);
    // The extra character counts here too: (254 + 1) * 10.
    EXPECT_EQ(ColumnPrintWidth(list, 0, 10), 2550);
}

TEST(PageItems, TitleBlockHeaderLineFooterAndRowsOfAPage)
{
    const PrintList list = Cells({{"Freq", 100}, {"Leq", 100}}, 3);
    // fh differs from th here, so the footer position shows which height was used: 3508 - (60 + 4)
    // = 3444.
    const PageMetrics page{2480, 3508, 50, 40, 60, 20};
    const ListLayout layout = LayoutList(list, page);
    const auto items = ListPageItems(list, layout, page, layout.pages[0], 7, "SL4420 - Report3", {2024, 5, 12, 9, 8, 7});

    std::vector<std::string> texts;
    for (const auto& i : items)
        if (i.kind == PageItem::Text) texts.push_back(i.text);
    // The order of the items is checked as well: the footer texts come before the rows.
    EXPECT_EQ(texts, (std::vector<std::string>{"SL4420 - Report3", "Freq", "Leq", "Page : 7", "2024/05/12  09:08:07",
                                               "r0", "v", "r1", "v", "r2", "v"}));
    const PageItem& titleBox = items[0];
    EXPECT_EQ(titleBox.kind, PageItem::Frame);
    EXPECT_EQ((std::vector<int>{titleBox.rect.left, titleBox.rect.top, titleBox.rect.right, titleBox.rect.bottom}),
              (std::vector<int>{300, 0, 2179, 200}));
    EXPECT_EQ(items[1].font, PageFont::TitleLarge);
    EXPECT_EQ(items[1].rect.top, 50);
    EXPECT_EQ(items[1].rect.bottom, 150);
    // Header line at 4 th + 20, its 3-pixel rule at + bh; the footer box at PH - (fh + 4).
    bool rule = false, footer = false;
    // Each match overwrites its flag, so the last one decides, and a missing item leaves it false.
    for (const auto& i : items) {
        if (i.kind == PageItem::Line && i.penWidth == 3) rule = i.rect.top == 260 && i.rect.left == 300 && i.rect.right == 2180;
        if (i.kind == PageItem::Frame && i.font == PageFont::Footer) footer = i.rect.top == 3444 && i.rect.bottom == 3508;
    }
    EXPECT_TRUE(rule);
    EXPECT_TRUE(footer);
    // Rows start under the header line and follow every bh + 6.
    std::vector<int> rowTops;
    // Two characters starting with 'r' pick out the first cell of a row, which gives one top per
    // row as long as row numbers stay below 10.
    for (const auto& i : items)
        if (i.kind == PageItem::Text && i.text.size() == 2 && i.text[0] == 'r') rowTops.push_back(i.rect.top);
    EXPECT_EQ(rowTops, (std::vector<int>{270, 316, 362}));
}

}  // namespace
}  // namespace sonara4
