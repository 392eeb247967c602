#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "print/list_page_layout.h"
#include "print/page_items.h"
#include "print/print_list.h"

namespace sonara4 {

// A column of a table in a flow of text: its title, its width in characters of the body
// font and its alignment.
struct FlowColumn {
    std::string title;
    int characters = 0;
    PrintAlign align = PrintAlign::Left;
};

// A place kept on a page for a drawing (a graph or a chart): the page and the area.
struct FlowBlock {
    std::size_t page = 0;
    PageRect area;
};

// Text set from the top of a page down between the margins, a new page begun whenever the
// next line would run into the footer. Long texts are broken at blanks to the width of the
// page (counted in widths of "X", the widest character, so that nothing is clipped), and a
// table that goes on over a page break repeats its column titles. Pages hold drawing steps
// without their footers.
class PageFlow {
public:
    explicit PageFlow(const PageMetrics& metrics);

    void Title(const std::string& text);    // the large title font
    void Heading(const std::string& text);  // the title font, a gap above it
    void Text(const std::string& text);     // body text, broken into lines
    // "name" and its value beside it at a fixed indent; a long value goes on below.
    void Field(const std::string& name, const std::string& value);
    void Gap();  // half a line of room
    // A table: the column titles under a rule, then the rows.
    void Table(const std::vector<FlowColumn>& columns, const std::vector<std::vector<std::string>>& rows);
    // Room of that height for a drawing, on a new page when the rest of this one is lower.
    FlowBlock Block(int height);
    void NewPage();

    std::size_t CurrentPage() const { return m_pages.size() - 1; }
    // Where the text of the next item goes: the page and the item's index on it.
    std::size_t NextItemIndex() const { return m_pages.back().size(); }
    int UsableHeight() const { return Bottom() - Top(); }
    std::vector<std::vector<PageItem>>& Pages() { return m_pages; }

private:
    int Top() const;
    int Bottom() const;
    int Width() const { return m_metrics.pageWidth - 2 * kPageMargin; }
    std::size_t CharactersIn(int width) const;
    // Makes room for a line of height; a new page when it does not fit.
    int Take(int height);
    void AddText(int left, int right, int top, int height, const std::string& text, PageFont font,
                 PrintAlign align = PrintAlign::Left);
    void TableTitles(const std::vector<FlowColumn>& columns);

    PageMetrics m_metrics;
    std::vector<std::vector<PageItem>> m_pages;
    int m_y = 0;
};

// The text broken at blanks into lines of at most width characters (a word longer than
// that is cut).
std::vector<std::string> BreakIntoLines(const std::string& text, std::size_t width);

}  // namespace sonara4
