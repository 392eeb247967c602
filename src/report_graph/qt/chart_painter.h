#pragma once

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <string>
#include <vector>

#include "report_graph/chart_model.h"
#include "graph/qt/drawing_ink.h"
#include "report_graph/qt/chart_layout.h"

class QPainter;

namespace sonara4 {

// The look of one bar, the same on the screen, the clipboard picture and the page: a bar with
// no width is widened and one with no height raised to 2 line units; its left third runs from
// the bar colour to white, the other two thirds from white back to the colour (strips of a
// 128th of the part, interpolated per channel); a 2-unit outline in the bar colour closes it.
void PaintChartBar(QPainter& painter, const QRect& rect, const QColor& color, int lineUnit);

// A bar under the measuring range: light grey with a dark grey diagonal hatch and outline, at
// least 2 line units wide and high, so that it never passes for a measured level.
void PaintUnderRangeBar(QPainter& painter, const QRect& rect, int lineUnit);

// An etched horizontal line from x1 to x2 (exclusive), one line unit per row: the ink's grid
// colour above y, its etch highlight at y (white on paper), the grid colour again below it,
// then its etch shadow (grey (170, 170, 170) on paper).
void PaintEtchedLine(QPainter& painter, int x1, int x2, int y, int lineUnit, const DrawingInk& ink);

// Draws any of the chart's three drawings: background, frame, etched grid, bars, texts, in
// the ink's colours (paper: white background, black frame, grid and texts). The bars keep
// their colours. Returns the rectangle each text was drawn into (its character cells), in
// drawing order.
std::vector<QRect> PaintChartDrawing(QPainter& painter, const ChartDrawing& drawing,
                                     const DrawingInk& ink = PaperInk());

// The clipboard picture of the chart inside `rect`, drawn with the chart's copy scale and
// kept inside the rectangle; nothing when the chart has no bars.
void DrawChartToRect(QPainter& painter, const ChartModel& chart, const QRect& rect);

// The picture Copy to Clipboard takes: an image of the chart window's size, white, with the
// chart drawn into it at that copy scale (3 for statistics, 6 for spectra).
QImage ChartClipboardPicture(const ChartModel& chart, QSize windowSize, int copyScale);

// The printed chart page (page height and width in device units) under `title`.
void PrintChart(QPainter& painter, const ChartModel& chart, int pageHeight, int pageWidth, const std::string& title);

}  // namespace sonara4
