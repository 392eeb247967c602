#pragma once

#include <vector>

#include "data/report_kind.h"

namespace sonara4 {

// Column widths of the header list and the report table for one report kind.
struct ReportColumnWidths {
    std::vector<int> header;  // by column from 0; a width for a missing column is ignored
    std::vector<int> table;
};

// Widths when a report is shown (onResize false) and at every later resize of the view
// (onResize true), from the window widths of the header list and the report table.
// Integer division; every width is taken modulo 65536, as the list controls keep it.
ReportColumnWidths ColumnWidthsFor(ReportKind kind, int headerWidth, int tableWidth, bool onResize);

}  // namespace sonara4
