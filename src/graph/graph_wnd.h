#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graph/graph_axis_format.h"
#include "graph/graph_notify.h"
#include "graph/graph_props.h"
#include "graph/view_ranges.h"
#include "graph/x_axis_labels.h"

namespace sonara4 {

// The data of one graph window: a table of graph slots, the two axis formats, the plot flags
// and the shown ranges, and the observers that show them. This is the whole of what a graph
// window shows and prints; the Qt widgets (src/graph/qt) only paint it and forward input.
//
// Every data operation ends by sending one GraphNotify, synchronously, to the observers: the
// plot area first, then the Points bar, then any others (see GraphObserverRole). With no
// observer the operations change the data and send nothing, so a model can be filled before
// any window exists and the window picks it up when it attaches.
//
// Axis numbers: 0 is the y axis (vertical ruler), 1 the x axis (horizontal ruler).
//
// Typical use by a report graph builder:
//   CGraphWnd graphs;
//   int g = graphs.AddGraph({0, 0, 255}, "CH1", false, /*sorted*/ true, /*allowDuplicates*/ false);
//   graphs.SetAxisFormat("Time", "sec", 0, 1, false);
//   graphs.SetAxisFormat("Channel", "dB", 2, 0, false);
//   for (...) graphs.AddPoint(g, x, y, false, -1);
//   graphs.Fit(FIT_PAGE);
// and then a GraphWindow (src/graph/qt/graph_window.h) shows it, or PaintGraphWindow prints it.
class CGraphWnd {
public:
    static constexpr int kDefaultCapacity = 16;
    explicit CGraphWnd(int capacity = kDefaultCapacity);
    virtual ~CGraphWnd() = default;
    CGraphWnd(const CGraphWnd&) = delete;
    CGraphWnd& operator=(const CGraphWnd&) = delete;

    // --- observers ---------------------------------------------------------------------
    void AddObserver(IGraphObserver* observer, GraphObserverRole role);
    void RemoveObserver(IGraphObserver* observer);

    // --- graph table (data operations 1-6) ----------------------------------------------
    // Lowest free slot, or -1 when all slots are used. Sends GN_GRAPHADDED.
    virtual int AddGraph(GraphColor color, const std::string& title, bool redraw, bool sorted = true,
                         bool allowDuplicates = false);
    // The slot, or -1 for a slot outside the table or empty. Sends GN_GRAPHREMOVED.
    virtual int RemoveGraph(int slot, bool redraw);
    virtual CGraphProps* GetGraph(int slot);
    virtual const CGraphProps* GetGraph(int slot) const;
    virtual int GetGraphCount() const { return m_nGraphCount; }
    // Iteration over occupied slots: position is set to the slot, or -1 at the end.
    virtual CGraphProps* GetFirstGraph(int& position) const;
    virtual CGraphProps* GetNextGraph(int& position) const;
    int GetCapacity() const { return static_cast<int>(m_graphs.size()); }

    // --- points (7-10) ------------------------------------------------------------------
    // Stores the point (appended/placed by x when position is -1, inserted otherwise) with
    // the extent recomputed, applies auto-range when GF_AUTORANGE is set and the graph is
    // visible, and sends GN_POINTADDED with the point's actual position. Returns the
    // position argument as given, or -1 for an empty slot or a refused (non-finite) point.
    virtual int AddPoint(int slot, double x, double y, bool redraw, int position = -1);
    // Result of CPointsCollection::SetPoint, or -1. Sends GN_POINTCHANGED with `position`.
    virtual int SetPoint(int slot, int position, double x, double y, bool redraw);
    // The position, or -1 for an empty slot. Sends GN_POINTREMOVED.
    virtual int RemovePoint(int slot, int position, bool redraw);
    // Cuts the graph's line at x (CPointsCollection::AddBreak); -1 for an empty slot. A break
    // beyond the graph's last point cuts no line drawn yet and sends nothing, so a builder
    // that feeds in order of x adds it just before the point after it; any other break asks
    // for the plot to be drawn again when redraw is set.
    virtual int AddBreak(int slot, double x, bool redraw);
    // AddPoint for each point, and AddBreak for each x, in order. A model nobody observes yet
    // (a report graph being built) stores them in one batch (CPointsCollection::AddPoints),
    // so that points out of order of x do not cost a move of the store each.
    void AddPoints(int slot, std::vector<GraphPoint> points, bool redraw);
    void AddBreaks(int slot, std::vector<double> xs, bool redraw);
    // slot -1 clears every graph. Sends GN_GRAPHCLEARED with the slot argument.
    virtual void ClearGraph(int slot, bool redraw);

    // --- plot flags and ranges (11-15) ---------------------------------------------------
    virtual void SetGraphFlags(int flags, bool redraw);
    virtual int GetGraphFlags() const { return m_nFlags; }
    // Ranges with ends that meet, or that are not finite, are made usable (MakeUsableRange).
    virtual void SetAxisRange(double xFrom, double xTo, double yFrom, double yTo, bool redraw);
    virtual void GetAxisRange(double& xFrom, double& xTo, double& yFrom, double& yTo) const;
    const AxisRanges& Ranges() const { return m_ranges; }
    // Union of the extents of the visible graphs that hold points, reaching PointSpan past the
    // last x; false (outputs untouched) when there is none.
    virtual bool GetDataExtent(double& minX, double& maxX, double& minY, double& maxY) const;
    // The length along x that each point stands for (a level measured over [x, x + span)), so
    // that a fit shows the whole of the last one; 0 (the default) for points that stand alone.
    void SetPointSpan(double span) { m_fPointSpan = std::isfinite(span) && span > 0.0 ? span : 0.0; }
    double PointSpan() const { return m_fPointSpan; }

    // --- axis formats (16-18) ----------------------------------------------------------
    virtual const GraphAxisFormat& GetAxisFormat(int axis) const;
    virtual void SetAxisFormat(const std::string& title, const std::string& unit, int precision, int axis,
                               bool redraw);
    // Style 0 plain, 1 with unit, 2 full; other styles give "".
    virtual std::string FormatValue(double value, int axis, int style) const;

    // --- window requests -------------------------------------------------------------
    // GN_REDRAW with the bits (GRAPH_REDRAW_PLOT, GRAPH_REDRAW_RULERS; -1 for everything)
    // to the plot area and then the Points bar.
    void Redraw(int bits);
    // Bits 4 and 8 send GN_DISABLEUPDATES / GN_ENABLEUPDATES to the Points bar; showing and
    // hiding the bar (bits 1 and 2) is the window's part (GraphWindow::SetPointsBarState).
    void SetPointsBarState(int bits);

    // --- view commands (also used by the menus and the graph builders) ---------------
    // Fit the ranges to the visible data (FIT_WIDTH, FIT_HEIGHT, FIT_PAGE); nothing without
    // visible points. Returns whether it fitted.
    bool Fit(int mode);

    // Zoom steps applied since the last "Zoom -". The count belongs to whoever shows the
    // graph: the main window keeps one across rebuilds and lends it to each model it
    // builds (UseZoomCounter); a model that was lent none counts in its own.
    void UseZoomCounter(int* counter) { m_pZoomCount = counter ? counter : &m_nOwnZoomCount; }
    int ZoomCount() const { return *m_pZoomCount; }
    void CountZoomStep() { ++*m_pZoomCount; }
    void ResetZoomCount() { *m_pZoomCount = 0; }

    // How the horizontal ruler labels its ticks (set by whoever fills the model): by default
    // the 1-2-5 ticks times a factor of 1. SetLabelFactor keeps that kind with another factor
    // (1.25 for reverberation rows, the report's time step for history samples).
    void SetXAxisLabels(const XAxisLabels& labels) { m_xLabels = labels; }
    const XAxisLabels& GetXAxisLabels() const { return m_xLabels; }
    void SetLabelFactor(float factor) { m_xLabels = {XLabelKind::Scaled, factor, 0.0}; }
    float GetLabelFactor() const { return m_xLabels.factor; }

    // Other x axes the model can be shown on (for example a report's clock time and its
    // sample count): their names, the one shown, and what shows the model on another one
    // (refills the points and fits the view). Offered by the property sheet; none by default.
    using XAxisSwitch = std::function<void(int choice)>;
    void SetXAxisChoices(std::vector<std::string> names, int current, XAxisSwitch apply);
    const std::vector<std::string>& XAxisChoices() const { return m_xAxisChoices; }
    int CurrentXAxisChoice() const { return m_nXAxisChoice; }
    // Shows the model on choice (nothing for the current one or one not offered).
    void ChooseXAxis(int choice);

    // Turns the pointer readout "x=..., y=..." into the text shown in the tooltip (for
    // example the report's point readout). It is given the pointer's values as the readout
    // shows them (rounded to each axis's precision) with the text. Without a filter the text
    // is shown as built.
    using ReadoutFilter = std::function<void(double x, double y, std::string& readout)>;
    void SetPointReadoutFilter(ReadoutFilter filter) { m_readoutFilter = std::move(filter); }
    // The tooltip text for a pointer at values (x, y).
    std::string PointerReadout(double x, double y) const;

private:
    void Send(GraphNotify notify, bool pointsBarOnly = false) const;
    void ApplyAutoRange(const CGraphProps& graph, const GraphPoint& point, GraphNotify& notify);

    std::vector<std::unique_ptr<CGraphProps>> m_graphs;
    int m_nOwnZoomCount = 0;
    int* m_pZoomCount = &m_nOwnZoomCount;
    int m_nGraphCount = 0;
    GraphAxisFormat m_axis[2];
    int m_nFlags = GF_DEFAULT;
    AxisRanges m_ranges;
    double m_fPointSpan = 0.0;
    XAxisLabels m_xLabels;
    std::vector<std::string> m_xAxisChoices;
    int m_nXAxisChoice = -1;
    XAxisSwitch m_xAxisSwitch;
    ReadoutFilter m_readoutFilter;
    struct Observer {
        IGraphObserver* observer;
        GraphObserverRole role;
    };
    std::vector<Observer> m_observers;
};

}  // namespace sonara4
