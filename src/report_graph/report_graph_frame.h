#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "base/translatable_text.h"
#include "data/measuring_range.h"
#include "graph/graph_notify.h"
#include "graph/graph_props.h"
#include "report_graph/report_graph_options.h"

namespace sonara4 {

class CGraphWnd;
struct Report;

// Graph slots a report graph window holds: 32, so that the user can add graphs of his own
// in the property pages.
inline constexpr int kReportGraphCapacity = 32;

// The colours and titles of a report graph window's graphs, pure colours as in the printed
// legend ("Upper Limit", "Lower Limit", "UnderFlow-OverFlow").
inline constexpr GraphColor kDataGraphColor{0, 0, 255};
inline constexpr GraphColor kRangeLineColor{255, 0, 0};
inline constexpr GraphColor kUpperLimitColor{255, 0, 255};
inline constexpr GraphColor kLowerLimitColor{0, 255, 255};
inline constexpr char kDataGraphTitle[] = SONARA4_TR_NOOP("ReportGraph", "Channel 1");
inline constexpr char kUpperLimitTitle[] = SONARA4_TR_NOOP("ReportGraph", "Upper Limit");
inline constexpr char kLowerLimitTitle[] = SONARA4_TR_NOOP("ReportGraph", "Lower Limit");
// Both red lines carry this name, so that the legend tells them from limits.
inline constexpr char kMeasuringRangeTitle[] = SONARA4_TR_NOOP("ReportGraph", "UnderFlow-OverFlow (measuring range)");

// A graph title above as the graph window and its legends show it: in the user's language
// (English in the command-line tool, which installs no translator).
inline std::string ShownGraphTitle(const char* title) { return UiText("ReportGraph", title); }

// Where the graphs of a report graph window are: data, underflow line and overflow line
// always, the limit lines when they are shown (-1 otherwise). A pause in the data is a break
// in the data line (CPointsCollection::AddBreak), not a graph of its own.
struct ReportGraphSlots {
    int data = -1;
    int underflow = -1;
    int overflow = -1;
    int upperLimit = -1;
    int lowerLimit = -1;
};

// A report graph window after its common start: the slots, the measuring range the red lines
// mark and the limit values.
struct ReportGraphFrame {
    ReportGraphSlots graphSlots;
    MeasuringRange range;
    double upperLimit = 0.0;
    double lowerLimit = 0.0;
};

// The x axis of a report graph: its unit and precision, and the x of the first and the last
// row, which the measuring-range lines span.
struct ReportTimeAxis {
    std::string unit;
    int precision = 0;
    double firstX = 0.0;
    double lastX = 0.0;
};

// The start both report graph builders share, on a new graph window model: the axis formats
// ("Time" in the axis unit, "Channel" in dB), the initial view when one is given, the plot
// flags (auto-range and pointer readout on, grid and point marks off), the graphs in slot order
// and the two measuring-range lines across the axis's rows.
ReportGraphFrame StartReportGraph(const Report& report, const ReportGraphOptions& options, const ReportTimeAxis& axis,
                                  const std::optional<AxisRanges>& initialView, CGraphWnd& graphs);

// Gives the limit lines that exist a point at xAt(i) for each i below count.
void AddLimitPoints(const ReportGraphFrame& frame, std::size_t count, const std::function<double(std::size_t)>& xAt,
                    CGraphWnd& graphs);

}  // namespace sonara4
