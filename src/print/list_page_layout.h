#pragma once

#include <string>
#include <vector>

#include "print/print_list.h"

namespace sonara4 {

// Measures of a printed page and its fonts, in printer device units (origin at the top
// left of the printable area). The drawing side fills it from the printer and its fonts.
struct PageMetrics {
    int pageWidth = 0;     // PW
    int pageHeight = 0;    // PH
    int titleHeight = 0;   // th: height of the title font
    int bodyHeight = 0;    // bh: height of the body font (header line and rows)
    int footerHeight = 0;  // fh: height of the footer font
    int charWidth = 0;     // cx: width of "X" in the body font
};

inline constexpr int kPageMargin = 300;  // left edge of the blocks and columns

// Where a column goes on the page.
struct PlacedColumn {
    int column = 0;  // index in the list
    int x = 0;
    int width = 0;
    PrintAlign align = PrintAlign::Left;
};

// Rows [first, end) of the list on one page.
struct PageRows {
    int first = 0;
    int end = 0;
};

struct ListLayout {
    std::vector<PlacedColumn> columns;  // printed columns, left to right
    std::vector<PageRows> pages;        // at least one page
};

// Print width of a column: (the longest of its title and its cells, in characters, + 1)
// x cx; 0 for a column hidden in the list.
int ColumnPrintWidth(const PrintList& list, int column, int charWidth);

// Columns laid out from the margin, each as wide as its print width; a zero-width column
// is left out and the columns from the first one that passes the page width on are cut.
std::vector<PlacedColumn> PlaceColumns(const PrintList& list, const PageMetrics& page);

// Top of the column header line, of the first row, and the lowest bottom a row may have.
int HeaderTop(const PageMetrics& page);
int FirstRowTop(const PageMetrics& page);
int RowBottomLimit(const PageMetrics& page);
inline int RowPitch(const PageMetrics& page) { return page.bodyHeight + 6; }

// Rows that fit under the header line above the footer, at least 1.
int RowsPerPage(const PageMetrics& page);

// Pages of rowCount rows: a row goes on a page only when it fits above the footer, and
// every page carries at least one row, so no row is lost or printed twice whatever the
// paper and resolution. An empty list gives one page without rows.
std::vector<PageRows> PaginateRows(int rowCount, const PageMetrics& page);

ListLayout LayoutList(const PrintList& list, const PageMetrics& page);

}  // namespace sonara4
