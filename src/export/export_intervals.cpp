#include "export/export_intervals.h"

#include <algorithm>

namespace sonara4 {

std::vector<ExportInterval> ExportIntervals(int rowCount)
{
    std::vector<ExportInterval> intervals;
    for (int k = 1; rowCount > 0; ++k) {
        const int start = (k - 1) * kExportLimit;
        const int end = std::min(k * kExportLimit, rowCount);
        intervals.push_back({"Interval  " + std::to_string(k),
                             "Data from " + std::to_string(start) + " to " + std::to_string(end) + " ",
                             {start, end}});
        if (end >= rowCount) break;
    }
    return intervals;
}

}  // namespace sonara4
