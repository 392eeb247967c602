#pragma once

namespace sonara4 {

class CGraphWnd;

// Codes of the graph notification (the window message 50000 of the graph family).
enum GraphNotifyCode : int {
    GN_POINTADDED = 1,
    GN_POINTREMOVED = 2,
    GN_POINTCHANGED = 3,
    GN_GRAPHADDED = 4,
    GN_GRAPHREMOVED = 5,
    GN_GRAPHCLEARED = 6,
    GN_SETTINGS = 8,
    GN_AXISCHANGED = 9,
    GN_REDRAW = 10,
    GN_ENABLEUPDATES = 11,
    GN_DISABLEUPDATES = 12,
};
inline constexpr int WM_GRAPHNOTIFY = 50000;

// Plot flags.
enum GraphFlags : int {
    GF_AUTORANGE = 1,   // a point added outside the shown ranges widens them
    GF_POINTMARKS = 2,  // a filled square at each point
    GF_TRACEMOUSE = 4,  // the pointer tooltip shows the pointer's coordinates
    GF_GRID = 8,        // dotted grid lines at the tick positions
};
inline constexpr int GF_DEFAULT = GF_AUTORANGE | GF_POINTMARKS | GF_GRID;

// Bits of GN_REDRAW (CGraphWnd::Redraw): render the plot again, repaint the rulers.
inline constexpr int GRAPH_REDRAW_PLOT = 1;
inline constexpr int GRAPH_REDRAW_RULERS = 4;

// The shown value ranges of the plot: x along the horizontal axis, y along the vertical one.
// A range may run either way (from above to); it is never of width 0 once the model holds it.
struct AxisRanges {
    double xFrom = 0.0, xTo = 10.0, yFrom = 0.0, yTo = 10.0;
    friend bool operator==(const AxisRanges&, const AxisRanges&) = default;
};

// One notification. It lives for the duration of the call only: receivers copy what they keep.
struct GraphNotify {
    int code = 0;
    int slot = -1;           // graph slot (-1 on GN_GRAPHCLEARED: every graph)
    int position = -1;       // point position
    bool redraw = false;     // the receiver should repaint now
    const CGraphWnd* graphWnd = nullptr;
    AxisRanges ranges;       // GN_SETTINGS: the ranges; GN_POINTADDED: the ranges after auto-range
    int flags = 0;           // GN_SETTINGS: the plot flags
    int axis = -1;           // GN_AXISCHANGED: 0 = y, 1 = x
    int bits = 0;            // GN_REDRAW: what to repaint
    bool rangesWidened = false;  // GN_POINTADDED: auto-range widened the shown ranges
};

// A receiver of graph notifications (the plot area, the Points bar).
class IGraphObserver {
public:
    virtual ~IGraphObserver() = default;
    virtual void OnGraphNotify(const GraphNotify& notify) = 0;
};

// Where an observer stands in the relay: the plot area hears every notification first, then
// the Points bar (which alone hears GN_ENABLEUPDATES / GN_DISABLEUPDATES), then any others.
enum class GraphObserverRole { Plot = 0, PointsBar = 1, Other = 2 };

}  // namespace sonara4
