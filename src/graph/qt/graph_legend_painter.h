#pragma once

#include <QtCore/QRect>

#include <vector>

#include "graph/graph_legend.h"
#include "graph/qt/graph_painter.h"

class QPainter;
class QPaintDevice;

namespace sonara4 {

class CGraphWnd;

// The legend strip under a graph: one row (more when the width asks for it) of entries,
// each a short line in the line's colour and the line's name, in the ruler font of the
// device. Sizes follow the device's pixels per inch, as the rulers do.

// Height the strip needs at that width on that device; 0 when there is nothing to name.
int LegendStripHeight(QPaintDevice* device, const std::vector<GraphLegendEntry>& entries, int width);
// Where each entry's text goes inside a strip at r (for tests that check that nothing
// overlaps or leaves the strip).
std::vector<QRect> LegendStripTextRects(QPaintDevice* device, const std::vector<GraphLegendEntry>& entries,
                                        const QRect& r);
void PaintLegendStrip(QPainter& painter, const QRect& r, const std::vector<GraphLegendEntry>& entries,
                      const DrawingInk& ink = PaperInk());

// The graph window as the screen shows it: rulers and plot, and below them the legend strip
// of the lines it draws. What clipboard pictures and the CLI's PNG use; returns what the
// rulers drew.
GraphRulerDrawings PaintGraphWindowWithLegend(QPainter& painter, const QRect& r, const CGraphWnd& graphs);

// The printed legend (mode 0): "Legend", then each entry's text with its colour swatch.
// Layout 1 is a column, layout 2 a row (going on below when the page's width ends); other
// layouts draw the title only. Coordinates in device units.
void PaintPrintedLegend(QPainter& painter, int mode, int top, int pageLength, int pageWidth, int layout,
                        const std::vector<GraphLegendEntry>& entries);
// How far below its top the printed legend reaches on that device.
int PrintedLegendHeight(QPaintDevice* device, int pageLength, int pageWidth, int layout,
                        const std::vector<GraphLegendEntry>& entries);

}  // namespace sonara4
