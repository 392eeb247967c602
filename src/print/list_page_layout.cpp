#include "print/list_page_layout.h"

#include <algorithm>

namespace sonara4 {

int ColumnPrintWidth(const PrintList& list, int column, int charWidth)
{
    const PrintColumn& c = list.Columns()[static_cast<std::size_t>(column)];
    if (c.listWidth == 0) return 0;
    std::size_t longest = CharacterCount(CutToCharacters(c.title, PrintList::kMaxCellLength));
    for (int r = 0, n = list.RowCount(); r < n; ++r) longest = std::max(longest, CharacterCount(list.Cell(r, column)));
    return static_cast<int>(longest + 1) * charWidth;
}

std::vector<PlacedColumn> PlaceColumns(const PrintList& list, const PageMetrics& page)
{
    std::vector<PlacedColumn> placed;
    int x = kPageMargin;
    for (int c = 0, n = static_cast<int>(list.Columns().size()); c < n; ++c) {
        const int width = ColumnPrintWidth(list, c, page.charWidth);
        if (width == 0) continue;
        if (x > page.pageWidth || x + width > page.pageWidth) break;
        placed.push_back({c, x, width, list.Columns()[static_cast<std::size_t>(c)].align});
        x += width;
    }
    return placed;
}

int HeaderTop(const PageMetrics& page) { return 4 * page.titleHeight + 20; }

int FirstRowTop(const PageMetrics& page) { return HeaderTop(page) + page.bodyHeight + 10; }

int RowBottomLimit(const PageMetrics& page) { return page.pageHeight - (page.footerHeight + 4) - 10; }

int RowsPerPage(const PageMetrics& page)
{
    const int free = page.pageHeight - (page.footerHeight + 4 + 10) - page.bodyHeight - (4 * page.titleHeight + 20) - 10;
    return std::max(1, free / RowPitch(page));
}

std::vector<PageRows> PaginateRows(int rowCount, const PageMetrics& page)
{
    // Rows that fit by the "print a row only when it fits" rule: the k-th row (from 0)
    // ends at FirstRowTop + k x pitch + bh, which must not pass the limit.
    const int room = RowBottomLimit(page) - FirstRowTop(page) - page.bodyHeight;
    const int fitting = room < 0 ? 0 : room / RowPitch(page) + 1;
    // The pagination formula gives the same number on every usable page; where the page
    // is too small for any row, one row per page is printed rather than none.
    const int perPage = std::max(1, std::min(fitting, RowsPerPage(page)));
    std::vector<PageRows> pages;
    for (int first = 0; first < rowCount; first += perPage) pages.push_back({first, std::min(first + perPage, rowCount)});
    if (pages.empty()) pages.push_back({0, 0});
    return pages;
}

ListLayout LayoutList(const PrintList& list, const PageMetrics& page)
{
    return {PlaceColumns(list, page), PaginateRows(list.RowCount(), page)};
}

}  // namespace sonara4
