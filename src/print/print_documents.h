#pragma once

#include <string>
#include <vector>

#include "data/report.h"
#include "print/print_list.h"
#include "data/report_kind.h"

namespace sonara4 {

// One list printed as a document: its title (the document name and the title block) and
// whether its page numbers continue after the pages of the document before it.
struct PrintDocument {
    PrintList list;
    std::string title;
    bool continuesNumbering = false;
};

// What the Print command prints in table mode for a report of kind: the single-data list
// alone, or the report table followed by the "Report Summary" list whose page numbers
// continue after the table's. Nothing for a kind that is not printed. The lists read
// report, which must outlive them.
std::vector<PrintDocument> TablePrintDocuments(const Report& report, ReportKind kind, const std::string& comments,
                                               const std::string& title);

}  // namespace sonara4
