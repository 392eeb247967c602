#pragma once

#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QFont>

#include <string>
#include <vector>

#include "graph/graph_polyline.h"
#include "graph/graph_props.h"
#include "graph/ruler_layout.h"
#include "graph/x_axis_labels.h"
#include "graph/qt/drawing_ink.h"

class QPainter;
class QPaintDevice;

namespace sonara4 {

class CGraphWnd;

// Drawing of the graph family into any QPainter: a widget's back buffer, a QImage of any
// size, a printer page. Every size (ruler thickness, fonts, marks) is computed from the
// logical pixels per inch of the painter's device, so a printed graph keeps the physical
// sizes of the screen. Rectangles follow the usual plot convention: the x scale runs from
// r.left() to r.left() + r.width(), the y scale from r.top() + r.height() up to r.top().

inline QColor ToQColor(GraphColor c) { return QColor(c.r, c.g, c.b); }
inline GraphColor FromQColor(const QColor& c)
{
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

// How the graphs' lines are reduced before drawing.
enum class PolylineMode {
    Auto,        // exact (with point marks) while the points are sparse, aggregated otherwise
    Exact,       // every point, same-pixel neighbours skipped; marks as the flags say
    Aggregated,  // first/lowest/highest/last per pixel column; no point marks
};

// Draws the plot of `graphs` into r: background (outlined one pixel outside r), the visible
// graphs in slot order, and the dotted grid when GF_GRID is set. The ink gives the colours
// around the data and the colour each series is drawn in (paper colours unless told).
void PaintPlot(QPainter& painter, const QRect& r, const CGraphWnd& graphs, PolylineMode mode = PolylineMode::Auto,
               const DrawingInk& ink = PaperInk());
// Only the graphs (no background, no grid): used by the tests that compare drawings.
void PaintGraphLines(QPainter& painter, const QRect& r, const CGraphWnd& graphs, PolylineMode mode,
                     const DrawingInk& ink = PaperInk());
// Draws one graph's lines in the graph's pen (shared by every path): aliased, 1 pixel, each
// line with both of its end pixels.
void PaintSegments(QPainter& painter, const std::vector<PixelSegment>& segments, const QColor& color);
// A point mark: a filled square of 2k + 1 pixels centred on (x, y).
void PaintPointMark(QPainter& painter, int x, int y, int k, const QColor& color);

// The ruler label font for a device: the ruler font height in pixels, serif, never taller
// than that height.
QFont RulerFont(QPaintDevice* device);
// Label slots of the rulers for a plot of that size on that device (the grid uses them).
int PlotHorizontalLabelCount(QPaintDevice* device, int plotWidth);
int PlotVerticalLabelCount(QPaintDevice* device, int plotHeight);

// The rulers, drawn into their rectangle; they return what they drew (every text in its glyph box).
RulerDrawing PaintHorizontalRuler(QPainter& painter, const QRect& r, double from, double to,
                                  const std::string& caption, const XAxisLabels& labels,
                                  const DrawingInk& ink = PaperInk());
RulerDrawing PaintVerticalRuler(QPainter& painter, const QRect& r, double from, double to, const std::string& caption,
                                const DrawingInk& ink = PaperInk());

// What the two rulers of a graph window drew.
struct GraphRulerDrawings {
    RulerDrawing vertical;
    RulerDrawing horizontal;
};

// The whole graph window into r: the plot right of the vertical ruler and below the
// horizontal ruler, then the rulers. What printing and clipboard pictures use.
GraphRulerDrawings PaintGraphWindow(QPainter& painter, const QRect& r, const CGraphWnd& graphs);

}  // namespace sonara4
