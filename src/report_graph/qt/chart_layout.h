#pragma once

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QColor>

#include <optional>
#include <string>
#include <vector>

#include "report_graph/chart_bar_labels.h"
#include "report_graph/chart_model.h"

namespace sonara4 {

// The three drawings of the bar chart (screen, clipboard picture, printed page) computed as
// positions only: the painter (chart_painter.h) draws any of them the same way, and tests
// read the positions without rendering. Rectangles are device pixels, right and bottom
// exclusive (QRect(x1, y1, x2 - x1, y2 - y1) for a rectangle from (x1, y1) to (x2, y2)).

// A font by face, cell height (ascent + descent, in device pixels) and weight (100..900).
struct ChartFont {
    QString face;
    int height = 0;
    int weight = 400;
    friend bool operator==(const ChartFont&, const ChartFont&) = default;
};

// A text aligned in its rectangle (Qt::Alignment flags); it may run over the rectangle.
struct ChartText {
    QRect rect;
    int align = 0;
    QString text;
    int font = 0;      // index into ChartDrawing::fonts
    int fitWidth = 0;  // when > 0, the font is made smaller until the text is no wider
};

// A bar: its rectangle (already raised to 2 pixels when empty) and its colour; an under-range
// bar is drawn hatched in grey instead of its colour.
struct ChartBar {
    QRect rect;
    QColor color;
    bool underRange = false;
};

struct ChartDrawing {
    QRect background;               // filled white
    std::optional<QRect> frame;     // filled white and outlined in black, over the background
    int lineUnit = 1;               // thickness of one line of the etched grid and of the outline
    int gridLeft = 0;
    int gridRight = 0;              // exclusive
    std::vector<int> gridLevels;    // the y of each etched grid line
    std::vector<ChartBar> bars;
    std::vector<ChartFont> fonts;
    std::vector<ChartText> texts;   // value labels, bar labels, unit, note, title

    int AddFont(const ChartFont& font);
    void AddText(const QRect& rect, int align, const QString& text, int font, int fitWidth = 0);
    // A text whose top left corner is at (x, y).
    void AddTextAt(int x, int y, const QString& text, int font);
};

// Pixels per value unit on the screen for a client area of that height: (height - bar pitch
// - 20) / (max - min); 0 when the range is empty or the window too small for any bar.
float ChartScaleY(const ChartModel& chart, int clientHeight);

// The index of the bar whose column holds x on the screen; -1 left of the bars or past them.
int ScreenBarAt(const ChartModel& chart, QSize client, int x);

// The readout of a bar: its label and unit with the table's value, e.g. "1k Hz: 45.2 dB (under
// range, drawn at 60 dB)" or "77.0 dB: 10.5 %"; empty for an index past the bars.
QString ChartBarReadout(const ChartModel& chart, std::size_t index);

// The note over a chart with under-range bars, e.g. "Hatched bars: under range, at or below
// 60 dB"; empty when no bar is under range.
QString UnderRangeNote(const ChartModel& chart);

// The chart on a client area of that size with that vertical scale (bars spread as
// ScreenBarPitch, labels every ScreenBarLabelStep bars). With no bars
// only the background.
ChartDrawing ScreenChartDrawing(const ChartModel& chart, QSize client, float scaleY);

// The clipboard picture inside `rect`, with the chart's copy scale. Nothing at all (an empty
// drawing) when there are no bars.
ChartDrawing CopyChartDrawing(const ChartModel& chart, const QRect& rect);

// The printed page of that height and width in device units: the title, then the frame,
// value axis, grid, bars and labels.
ChartDrawing PrintChartDrawing(const ChartModel& chart, int pageHeight, int pageWidth, const std::string& title);

}  // namespace sonara4
