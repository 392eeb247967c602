#pragma once

#include <vector>

namespace sonara4 {

// What a click in the report list does to its selection (three rows per report).
struct ReportListClick {
    bool multiple = false;          // several reports chosen (Ctrl held or several rows)
    std::vector<int> selectedRows;  // the rows to select afterwards: the reports' header rows
    int report = 1;                 // single choice: the report clicked, from 1
};

// selectedRows: the rows selected after the click, in increasing order; ctrlDown: Ctrl was
// held for this click. A single choice selects the header row of the first selected
// row's report; a click that leaves nothing selected chooses report 1.
ReportListClick ResolveReportListClick(const std::vector<int>& selectedRows, bool ctrlDown);

}  // namespace sonara4
