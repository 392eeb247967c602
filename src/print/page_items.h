#pragma once

#include <string>
#include <vector>

#include "print/list_page_layout.h"
#include "print/print_list.h"

namespace sonara4 {

// What a page shows, as drawing steps in device units; the drawing side replays them on
// a printer, and tests read them as tables.

enum class PageFont { Title, TitleLarge, Body, Footer };

struct PageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct PageItem {
    enum Kind { Frame, Text, Line } kind = Text;
    PageRect rect;            // Frame, Text; Line: from (left, top) to (right, bottom)
    std::string text;         // Text: single line, vertically centred
    PrintAlign align = PrintAlign::Left;
    PageFont font = PageFont::Body;
    int penWidth = 1;         // Frame, Line
};

// Local date and time taken when printing is prepared; shown in every footer.
struct PrintTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// "YYYY/MM/DD  hh:mm:ss"
std::string FooterTimeText(const PrintTime& time);
// "Page : n"
std::string FooterPageText(int pageNumber);

// The steps of one list page without its footer: title block, column header line, rows.
std::vector<PageItem> ListPageBodyItems(const PrintList& list, const ListLayout& layout, const PageMetrics& page,
                                        const PageRows& rows, const std::string& title);

// The footer box at the bottom of a page and the rectangle its texts share.
void AddFooterBox(std::vector<PageItem>& items, const PageMetrics& page);
PageRect FooterTextRect(const PageMetrics& page);

// The steps of one list page: title block, column header line, footer box, rows.
std::vector<PageItem> ListPageItems(const PrintList& list, const ListLayout& layout, const PageMetrics& page,
                                    const PageRows& rows, int pageNumber, const std::string& title,
                                    const PrintTime& time);

}  // namespace sonara4
