/*
 * Turns one page of a laid-out list into a flat sequence of frames, lines and texts in device
 * units. Both public page builders add the title and column header first and the rows last;
 * ListPageItems puts the footer between them. The layout must come from the same list, since its
 * column indexes are used to fetch titles and cells. Vertical positions come from the page layout
 * functions, which keeps the items in step with the pagination.
 */
#include "print/page_items.h"

#include <cstdio>

namespace sonara4 {
namespace {

// The title takes the middle half of a frame four title heights tall: with a height of 50 the
// frame spans 0 to 200 and the text 50 to 150, and the column header starts at 220.
void AddTitleBlock(std::vector<PageItem>& items, const PageMetrics& page, const std::string& title)
{
    const int th = page.titleHeight;
    items.push_back({PageItem::Frame, {kPageMargin, 0, page.pageWidth - kPageMargin - 1, 4 * th}, {}, PrintAlign::Left, PageFont::Title, 1});
    items.push_back({PageItem::Text, {kPageMargin, th, page.pageWidth - kPageMargin, 3 * th}, title, PrintAlign::Center, PageFont::TitleLarge, 1});
}

// One line of cells (the header line or a row) from top y; separators before every
// column after the first run down to separatorBottom.
void AddCells(std::vector<PageItem>& items, const ListLayout& layout, int y, int height, int separatorBottom,
              const std::vector<std::string>& texts)
{
    // The texts run parallel to the placed columns, not to the list's own, so there must be one
    // for each placed column.
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        const PlacedColumn& c = layout.columns[i];
        // The separator stands just left of its column, clear of both texts. With columns at 300
        // and 400, each 100 wide, the first text spans 304 to 395 and the line is at 398.
        if (i > 0) items.push_back({PageItem::Line, {c.x - 2, y, c.x - 2, separatorBottom}, {}, PrintAlign::Left, PageFont::Body, 1});
        items.push_back({PageItem::Text, {c.x + 4, y, c.x + c.width - 1 - 4, y + height}, texts[i], c.align, PageFont::Body, 1});
    }
}

}  // namespace

// The box ends exactly at the page height. With a page of 3000 and a footer font of 40 it spans
// 2956 to 3000, while rows must end by 2946.
PageRect FooterTextRect(const PageMetrics& page)
{
    const int y = page.pageHeight - (page.footerHeight + 4);
    return {kPageMargin, y, page.pageWidth - kPageMargin - 1, y + page.footerHeight + 4};
}

void AddFooterBox(std::vector<PageItem>& items, const PageMetrics& page)
{
    items.push_back({PageItem::Frame, FooterTextRect(page), {}, PrintAlign::Left, PageFont::Footer, 1});
}

namespace {

void AddFooter(std::vector<PageItem>& items, const PageMetrics& page, int pageNumber, const PrintTime& time)
{
    const PageRect box = FooterTextRect(page);
    const int pw = page.pageWidth;
    AddFooterBox(items, page);
    // The two footer texts share the middle of the box: at a page width of 2400 they span 302 to
    // 1500 and 900 to 2097. Opposite alignment keeps short texts apart.
    items.push_back({PageItem::Text, {302, box.top, pw / 2 + 300, box.bottom}, FooterPageText(pageNumber), PrintAlign::Left, PageFont::Footer, 1});
    items.push_back({PageItem::Text, {pw / 2 - 300, box.top, pw - 303, box.bottom}, FooterTimeText(time), PrintAlign::Right, PageFont::Footer, 1});
}

}  // namespace

std::string FooterTimeText(const PrintTime& t)
{
    char text[64];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d  %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

std::string FooterPageText(int pageNumber) { return "Page : " + std::to_string(pageNumber); }

namespace {

// The title block and the column header line with its rule.
void AddListHead(std::vector<PageItem>& items, const PrintList& list, const ListLayout& layout, const PageMetrics& page,
                 const std::string& title)
{
    AddTitleBlock(items, page, title);
    const int y = HeaderTop(page);
    std::vector<std::string> texts(layout.columns.size());
    for (std::size_t i = 0; i < layout.columns.size(); ++i)
        texts[i] = CutToCharacters(list.Columns()[static_cast<std::size_t>(layout.columns[i].column)].title, PrintList::kMaxCellLength);
    // The separators reach down to the top of the first row, and those of each row to the top of
    // the next, so they join into unbroken vertical lines.
    AddCells(items, layout, y, page.bodyHeight, y + page.bodyHeight + 10, texts);
    items.push_back({PageItem::Line, {kPageMargin, y + page.bodyHeight, page.pageWidth - kPageMargin, y + page.bodyHeight}, {}, PrintAlign::Left, PageFont::Body, 3});
}

// Rows are not checked against the page height here; the range has to come from PaginateRows. An
// empty range adds nothing.
void AddListRows(std::vector<PageItem>& items, const PrintList& list, const ListLayout& layout, const PageMetrics& page,
                 const PageRows& rows)
{
    std::vector<std::string> texts(layout.columns.size());
    int y = FirstRowTop(page);
    for (int r = rows.first; r < rows.end; ++r) {
        for (std::size_t i = 0; i < layout.columns.size(); ++i) texts[i] = list.Cell(r, layout.columns[i].column);
        AddCells(items, layout, y, page.bodyHeight, y + page.bodyHeight + 6, texts);
        y += RowPitch(page);
    }
}

}  // namespace

std::vector<PageItem> ListPageBodyItems(const PrintList& list, const ListLayout& layout, const PageMetrics& page,
                                        const PageRows& rows, const std::string& title)
{
    std::vector<PageItem> items;
    AddListHead(items, list, layout, page, title);
    AddListRows(items, list, layout, page, rows);
    return items;
}

std::vector<PageItem> ListPageItems(const PrintList& list, const ListLayout& layout, const PageMetrics& page,
                                    const PageRows& rows, int pageNumber, const std::string& title,
                                    const PrintTime& time)
{
    std::vector<PageItem> items;
    AddListHead(items, list, layout, page, title);
    AddFooter(items, page, pageNumber, time);
    AddListRows(items, list, layout, page, rows);
    return items;
}

}  // namespace sonara4
