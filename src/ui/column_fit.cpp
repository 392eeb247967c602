#include "ui/column_fit.h"

#include <algorithm>
#include <numeric>

namespace sonara4 {

std::vector<int> FitColumnWidths(const std::vector<int>& wanted, const std::vector<int>& needed, int available)
{
    std::vector<int> widths(wanted.size());
    std::vector<int> floor(wanted.size());
    for (size_t c = 0; c < wanted.size(); ++c) {
        floor[c] = std::max(0, c < needed.size() ? needed[c] : 0);
        widths[c] = std::max(wanted[c], floor[c]);
    }
    if (widths.empty()) return widths;
    int excess = std::accumulate(widths.begin(), widths.end(), 0) - std::max(0, available);
    // Take the excess back one pixel-step at a time from the column with the most slack,
    // so that the slack left is shared out evenly.
    while (excess > 0) {
        size_t widest = 0;
        int slack = 0;
        for (size_t c = 0; c < widths.size(); ++c) {
            if (widths[c] - floor[c] > slack) {
                slack = widths[c] - floor[c];
                widest = c;
            }
        }
        if (slack == 0) break;
        int second = 0;
        for (size_t c = 0; c < widths.size(); ++c)
            if (c != widest) second = std::max(second, widths[c] - floor[c]);
        const int take = std::min(excess, std::max(1, slack - second));
        widths[widest] -= take;
        excess -= take;
    }
    if (excess < 0) widths.back() -= excess;  // the free room goes to the last column
    return widths;
}

}  // namespace sonara4
