#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "print/list_page_layout.h"
#include "print/page_items.h"
#include "print/print_documents.h"
#include "session_report/session_report_content.h"

namespace sonara4 {

// A drawing on a page of the session report: the graph or chart of a report (its statistics
// chart when statistics is set) in the area, under its title.
struct ReportDrawing {
    std::size_t report = 0;  // index into SessionReportContent::reports
    bool statistics = false;
    PageRect area;
    std::string title;
};

// Rows of a full table printed as a list page.
struct TableSlice {
    std::size_t document = 0;  // index into SessionReportLayout::tables
    PageRows rows;
};

// One page: its texts and rules (no footer), its drawings, or a slice of a full table.
struct SessionReportPage {
    std::vector<PageItem> items;
    std::vector<ReportDrawing> drawings;
    std::optional<TableSlice> table;
};

struct SessionReportLayout {
    std::vector<SessionReportPage> pages;
    std::vector<PrintDocument> tables;  // the full tables (they read the content's reports)
    std::vector<ListLayout> tableLayouts;
};

// The pages of the session report on pages of these measures: the first page (instrument,
// firmware, file written, comments, the list of reports with the page each begins on), then
// each report in the order of the report list: its header values, its graph or chart (a Leq
// history its statistics chart too) and, for a history, the numbers of the whole report,
// the excluded periods and the clock hours; the full tables only with withTables.
SessionReportLayout LayoutSessionReport(const SessionReportContent& content, const PageMetrics& metrics,
                                        bool withTables);

// The items of a full-table page (without footer).
std::vector<PageItem> TablePageItems(const SessionReportLayout& layout, const TableSlice& slice,
                                     const PageMetrics& metrics);

// "Page n of m"
std::string PageOfPagesText(int page, int pages);

// The footer of every page: "Page n of m" at the left, the session file's name in the
// middle and the date at the right, in the list pages' footer box.
std::vector<PageItem> SessionReportFooter(const PageMetrics& metrics, int page, int pages, const std::string& fileName,
                                          const std::string& dateText);

}  // namespace sonara4
