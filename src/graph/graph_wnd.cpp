/*
 * Keeps graphs in numbered slots, together with the shown ranges, plot flags and axis formats they
 * share, and relays changes to observers. A method changes the model first and sends its
 * notification afterwards, so a receiver that reads back through graphWnd finds the new state.
 * Added points may widen the ranges on the way, while Fit derives ranges from the visible data and
 * hands them to SetAxisRange. With no observers attached, AddPoints and AddBreaks hand the whole
 * batch to the graph's store instead of going item by item.
 */
#include "graph/graph_wnd.h"

#include <algorithm>

namespace sonara4 {

namespace {

GraphNotify Note(int code, int slot = -1, int position = -1, bool redraw = false)
{
    GraphNotify n;
    n.code = code;
    n.slot = slot;
    n.position = position;
    n.redraw = redraw;
    return n;
}

// Ranges and flags travel together, so a receiver gets the full settings whichever of the two
// changed.
GraphNotify SettingsNote(bool redraw, const AxisRanges& ranges, int flags)
{
    GraphNotify n = Note(GN_SETTINGS, -1, -1, redraw);
    n.ranges = ranges;
    n.flags = flags;
    return n;
}

}  // namespace

// A capacity below 1 still gives one slot.
CGraphWnd::CGraphWnd(int capacity) : m_graphs(static_cast<std::size_t>(std::max(capacity, 1))) {}

void CGraphWnd::AddObserver(IGraphObserver* observer, GraphObserverRole role)
{
    if (observer == nullptr) return;
    // Removing first means that registering an observer again moves it to the new role instead of
    // having it told twice.
    RemoveObserver(observer);
    // Stable by role: the plot area before the Points bar before the rest.
    const auto at = std::find_if(m_observers.begin(), m_observers.end(),
                                 [role](const Observer& o) { return o.role > role; });
    m_observers.insert(at, Observer{observer, role});
}

void CGraphWnd::RemoveObserver(IGraphObserver* observer)
{
    std::erase_if(m_observers, [observer](const Observer& o) { return o.observer == observer; });
}

void CGraphWnd::Send(GraphNotify notify, bool pointsBarOnly) const
{
    // A model filled before its window exists (every report graph) tells nobody.
    if (m_observers.empty()) return;
    notify.graphWnd = this;
    // A copy: an observer may detach itself while it is being told.
    const std::vector<Observer> observers = m_observers;
    // An observer that another one removes during this round is still called from the copy, so it
    // must stay alive until Send returns.
    for (const Observer& o : observers) {
        if (pointsBarOnly && o.role != GraphObserverRole::PointsBar) continue;
        o.observer->OnGraphNotify(notify);
    }
}

int CGraphWnd::AddGraph(GraphColor color, const std::string& title, bool redraw, bool sorted, bool allowDuplicates)
{
    // The lowest empty slot is taken, so a removed graph's number is used again: with slots 0 and
    // 2 filled, the next graph gets 1. A full window returns -1 and sends nothing.
    const auto free = std::find(m_graphs.begin(), m_graphs.end(), nullptr);
    if (free == m_graphs.end()) return -1;
    *free = std::make_unique<CGraphProps>(color, title, true, true, -1, sorted, allowDuplicates);
    ++m_nGraphCount;
    const int slot = static_cast<int>(free - m_graphs.begin());
    Send(Note(GN_GRAPHADDED, slot, -1, redraw));
    return slot;
}

int CGraphWnd::RemoveGraph(int slot, bool redraw)
{
    if (GetGraph(slot) == nullptr) return -1;
    // The slot is emptied but not closed up, so the other graphs keep their numbers. Observers are
    // told afterwards and get null from GetGraph for this slot.
    m_graphs[static_cast<std::size_t>(slot)].reset();
    --m_nGraphCount;
    Send(Note(GN_GRAPHREMOVED, slot, -1, redraw));
    return slot;
}

CGraphProps* CGraphWnd::GetGraph(int slot)
{
    return slot >= 0 && slot < GetCapacity() ? m_graphs[static_cast<std::size_t>(slot)].get() : nullptr;
}

const CGraphProps* CGraphWnd::GetGraph(int slot) const
{
    return slot >= 0 && slot < GetCapacity() ? m_graphs[static_cast<std::size_t>(slot)].get() : nullptr;
}

CGraphProps* CGraphWnd::GetFirstGraph(int& position) const
{
    position = -1;
    return GetNextGraph(position);
}

// The slot number is the whole cursor. With graphs in slots 0 and 3, a walk yields positions 0 and
// 3, then null with position -1, from where another call would start over.
CGraphProps* CGraphWnd::GetNextGraph(int& position) const
{
    for (int slot = std::max(position + 1, 0); slot < GetCapacity(); ++slot) {
        if (CGraphProps* graph = m_graphs[static_cast<std::size_t>(slot)].get()) {
            position = slot;
            return graph;
        }
    }
    position = -1;
    return nullptr;
}

void CGraphWnd::ApplyAutoRange(const CGraphProps& graph, const GraphPoint& point, GraphNotify& notify)
{
    // A point of a hidden graph does not move the shown ranges.
    if (!(m_nFlags & GF_AUTORANGE) || !graph.m_bVisible) return;
    if (const auto widened = AutoRangeForPoint(m_ranges, point.x, point.y)) {
        m_ranges = *widened;
        notify.rangesWidened = true;
    }
}

int CGraphWnd::AddPoint(int slot, double x, double y, bool redraw, int position)
{
    CGraphProps* graph = GetGraph(slot);
    if (graph == nullptr) return -1;
    // Position -1 leaves the place to the graph's store. The notification carries the place
    // actually taken, and a point the store refuses (a negative result) neither widens the ranges
    // nor reaches observers.
    const int actual = position == -1 ? graph->AddPoint(x, y, true) : graph->InsertPoint(position, x, y, true);
    if (actual < 0) return -1;
    GraphNotify notify = Note(GN_POINTADDED, slot, actual, redraw);
    ApplyAutoRange(*graph, GraphPoint{x, y}, notify);
    notify.ranges = m_ranges;
    notify.flags = m_nFlags;
    Send(notify);
    return position;
}

int CGraphWnd::AddBreak(int slot, double x, bool redraw)
{
    CGraphProps* graph = GetGraph(slot);
    if (graph == nullptr) return -1;
    graph->AddBreak(x);
    // A break beyond the last point cuts nothing drawn yet, so no repaint is needed. With the last
    // point at x = 5, a break at 7 is only stored, while one at 5 or 3 repaints the plot.
    const bool cutsDrawnLine = graph->GetPointCount() > 0 && x <= graph->Points().back().x;
    if (cutsDrawnLine && redraw) Redraw(GRAPH_REDRAW_PLOT);
    return slot;
}

void CGraphWnd::AddPoints(int slot, std::vector<GraphPoint> points, bool redraw)
{
    CGraphProps* graph = GetGraph(slot);
    if (graph == nullptr) return;
    // Observers hear of each point where it lands, as from AddPoint.
    if (!m_observers.empty()) {
        for (const GraphPoint& p : points) AddPoint(slot, p.x, p.y, redraw, -1);
        return;
    }
    GraphNotify unheard;
    // The ranges are widened point by point in the given order, as AddPoint would do, with
    // non-finite points kept out. This must come before the points are moved into the graph below;
    // the note itself is dropped.
    for (const GraphPoint& p : points)
        if (std::isfinite(p.x) && std::isfinite(p.y)) ApplyAutoRange(*graph, p, unheard);
    graph->AddPoints(std::move(points));
}

void CGraphWnd::AddBreaks(int slot, std::vector<double> xs, bool redraw)
{
    CGraphProps* graph = GetGraph(slot);
    if (graph == nullptr) return;
    if (!m_observers.empty()) {
        for (const double x : xs) AddBreak(slot, x, redraw);
        return;
    }
    // The redraw flag has no use here, since a redraw request would reach nobody.
    graph->AddBreaks(std::move(xs));
}

int CGraphWnd::SetPoint(int slot, int position, double x, double y, bool redraw)
{
    CGraphProps* graph = GetGraph(slot);
    if (graph == nullptr) return -1;
    // Unlike AddPoint, moving a point does not widen the shown ranges, even with GF_AUTORANGE set.
    const int result = graph->SetPoint(position, x, y, true);
    Send(Note(GN_POINTCHANGED, slot, position, redraw));
    return result;
}

int CGraphWnd::RemovePoint(int slot, int position, bool redraw)
{
    CGraphProps* graph = GetGraph(slot);
    if (graph == nullptr) return -1;
    graph->RemovePoint(position, true);
    Send(Note(GN_POINTREMOVED, slot, position, redraw));
    return position;
}

void CGraphWnd::ClearGraph(int slot, bool redraw)
{
    // Slot -1 empties every graph but sends a single notification. The graphs themselves stay in
    // their slots with their properties; any other slot without a graph is ignored silently.
    if (slot == -1) {
        for (auto& graph : m_graphs)
            if (graph) graph->Clear();
    } else if (CGraphProps* graph = GetGraph(slot)) {
        graph->Clear();
    } else {
        return;
    }
    Send(Note(GN_GRAPHCLEARED, slot, -1, redraw));
}

void CGraphWnd::SetGraphFlags(int flags, bool redraw)
{
    m_nFlags = flags;
    Send(SettingsNote(redraw, m_ranges, m_nFlags));
}

void CGraphWnd::SetAxisRange(double xFrom, double xTo, double yFrom, double yTo, bool redraw)
{
    // The notification carries the ranges as stored, which may differ from the arguments after
    // MakeUsable.
    m_ranges = MakeUsable({xFrom, xTo, yFrom, yTo});
    Send(SettingsNote(redraw, m_ranges, m_nFlags));
}

void CGraphWnd::GetAxisRange(double& xFrom, double& xTo, double& yFrom, double& yTo) const
{
    xFrom = m_ranges.xFrom;
    xTo = m_ranges.xTo;
    yFrom = m_ranges.yFrom;
    yTo = m_ranges.yTo;
}

bool CGraphWnd::GetDataExtent(double& minX, double& maxX, double& minY, double& maxY) const
{
    bool found = false;
    DataExtent e;
    int position = -1;
    for (const CGraphProps* g = GetFirstGraph(position); g != nullptr; g = GetNextGraph(position)) {
        if (!g->m_bVisible || g->GetPointCount() == 0) continue;
        // The first graph with data seeds the extent, so the initial values of DataExtent never
        // mix with real ones. The output arguments are left alone when nothing is found.
        if (!found) {
            e = {g->MinX(), g->MaxX(), g->MinY(), g->MaxY()};
            found = true;
            continue;
        }
        e.minX = std::min(e.minX, g->MinX());
        e.maxX = std::max(e.maxX, g->MaxX());
        e.minY = std::min(e.minY, g->MinY());
        e.maxY = std::max(e.maxY, g->MaxY());
    }
    if (found) {
        minX = e.minX;
        // Only the right edge grows by the span: a largest x of 10 with a span of 0.5 gives 10.5.
        maxX = e.maxX + m_fPointSpan;
        minY = e.minY;
        maxY = e.maxY;
    }
    return found;
}

// Any axis other than 1 yields the y format here, whereas SetAxisFormat and FormatValue turn away
// anything but 0 and 1.
const GraphAxisFormat& CGraphWnd::GetAxisFormat(int axis) const { return m_axis[axis == 1 ? 1 : 0]; }

void CGraphWnd::SetAxisFormat(const std::string& title, const std::string& unit, int precision, int axis,
                              bool redraw)
{
    if (axis != 0 && axis != 1) return;
    m_axis[axis].Set(title, unit, precision);
    GraphNotify n = Note(GN_AXISCHANGED, -1, -1, redraw);
    n.axis = axis;
    Send(n);
}

std::string CGraphWnd::FormatValue(double value, int axis, int style) const
{
    if (axis != 0 && axis != 1) return {};
    return m_axis[axis].Format(value, style);
}

void CGraphWnd::Redraw(int bits)
{
    GraphNotify n = Note(GN_REDRAW, -1, -1, true);
    n.bits = bits;
    Send(n);
}

void CGraphWnd::SetPointsBarState(int bits)
{
    // The two bits are tested separately; with both set (12), the disable goes out first and the
    // enable last.
    if (bits & 4) Send(Note(GN_DISABLEUPDATES), true);
    if (bits & 8) Send(Note(GN_ENABLEUPDATES), true);
}

bool CGraphWnd::Fit(int mode)
{
    DataExtent data;
    // Without visible data the ranges stay as they are and nothing is sent.
    if (!GetDataExtent(data.minX, data.maxX, data.minY, data.maxY)) return false;
    const AxisRanges fitted = FitRanges(mode, m_ranges, data);
    SetAxisRange(fitted.xFrom, fitted.xTo, fitted.yFrom, fitted.yTo, true);
    return true;
}

void CGraphWnd::SetXAxisChoices(std::vector<std::string> names, int current, XAxisSwitch apply)
{
    m_xAxisChoices = std::move(names);
    m_nXAxisChoice = current;
    m_xAxisSwitch = std::move(apply);
}

void CGraphWnd::ChooseXAxis(int choice)
{
    if (choice == m_nXAxisChoice || choice < 0 || choice >= static_cast<int>(m_xAxisChoices.size())) return;
    // Stored before the switch runs, so that choices set again from inside the switch have the
    // last word.
    m_nXAxisChoice = choice;
    // The switch may set the choices again (a rebuild): it gets its own copy to run.
    const XAxisSwitch apply = m_xAxisSwitch;
    if (apply) apply(choice);
}

std::string CGraphWnd::PointerReadout(double x, double y) const
{
    std::string text = "x=" + FormatValue(x, 1, 1) + ", y=" + FormatValue(y, 0, 1);
    // The filter gets the rounded values, so what it works from agrees with the numbers in the
    // text: at precision 1, 2.34 arrives as 2.3.
    if (m_readoutFilter) m_readoutFilter(m_axis[1].Shown(x), m_axis[0].Shown(y), text);
    return text;
}

}  // namespace sonara4
