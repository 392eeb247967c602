/*
 * Shares out the width of each list evenly among its columns, with one formula for the first
 * display and another for later resizes, chosen by report kind. Both formulas may differ in margin
 * and even in column count.
 */
#include "ui/report_column_widths.h"

namespace sonara4 {

namespace {

// A narrow window can make a width negative, and it then wraps: hw = 20 with four columns gives 20
// / 4 - 10 = -5, kept as 65531.
int Low16(int width) { return static_cast<int>(static_cast<unsigned>(width) & 0xFFFFu); }

std::vector<int> Repeat(int count, int width) { return std::vector<int>(static_cast<size_t>(count), Low16(width)); }

}  // namespace

ReportColumnWidths ColumnWidthsFor(ReportKind kind, int hw, int tw, bool onResize)
{
    switch (kind) {
    case ReportKind::SingleData:
        return onResize ? ReportColumnWidths{Repeat(4, hw / 4), Repeat(2, tw / 2 - 3)}
                        : ReportColumnWidths{Repeat(4, hw / 4 - 10), Repeat(2, tw / 2 - 10)};
    case ReportKind::LeqHistory:
        // The table starts with one fixed column of 300, whatever tw is, and gets three equal
        // shares on a resize.
        return onResize ? ReportColumnWidths{Repeat(5, hw / 5 - 10), Repeat(3, tw / 3 - 10)}
                        : ReportColumnWidths{Repeat(5, hw / 5), Repeat(1, 300)};
    case ReportKind::LeqStatistic:
        return onResize ? ReportColumnWidths{Repeat(8, hw / 8 - 10), Repeat(2, tw / 2 - 10)}
                        : ReportColumnWidths{Repeat(8, hw / 8), Repeat(2, tw / 2 - 10)};
    case ReportKind::Spectrum:
        return onResize ? ReportColumnWidths{Repeat(5, hw / 5), Repeat(2, tw / 2 - 3)}
                        : ReportColumnWidths{Repeat(4, hw / 4), Repeat(2, tw / 2)};
    case ReportKind::Reverb:
        return onResize ? ReportColumnWidths{Repeat(7, hw / 7), Repeat(2, tw / 2 - 3)}
                        : ReportColumnWidths{Repeat(7, hw / 7), Repeat(2, tw / 2)};
    case ReportKind::None:
        break;
    }
    // None ends here with both lists empty, so it sets no widths.
    return {};
}

}  // namespace sonara4
