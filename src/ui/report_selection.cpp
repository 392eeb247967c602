/*
 * Turns the rows selected after a click into whole reports by rounding each row down to a multiple
 * of three.
 */
#include "ui/report_selection.h"

#include <algorithm>

namespace sonara4 {

ReportListClick ResolveReportListClick(const std::vector<int>& selectedRows, bool ctrlDown)
{
    ReportListClick click;
    click.multiple = ctrlDown || selectedRows.size() > 1;
    if (click.multiple) {
        // Several rows of one report collapse into its header row: 1, 4, 5 become 0, 3, 3 and then
        // 0, 3.
        for (int row : selectedRows) click.selectedRows.push_back(row / 3 * 3);
        std::sort(click.selectedRows.begin(), click.selectedRows.end());
        click.selectedRows.erase(std::unique(click.selectedRows.begin(), click.selectedRows.end()),
                                 click.selectedRows.end());
        return click;
    }
    // Row 7 gives header row 6 and report 3.
    const int row = selectedRows.empty() ? 0 : selectedRows.front();
    click.selectedRows = {row / 3 * 3};
    click.report = row / 3 + 1;
    return click;
}

}  // namespace sonara4
