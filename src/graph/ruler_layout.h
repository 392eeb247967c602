#pragma once

#include <functional>
#include <string>
#include <vector>

#include "graph/x_axis_labels.h"

namespace sonara4 {

// Physical sizes of the rulers and marks, in device pixels for a device's pixels per inch.
// A length of L inches becomes the whole part of L x dpi, and never less than 1 pixel, so a
// ruler printed on paper has the same physical size as on the screen.
struct RulerMetrics {
    explicit RulerMetrics(double dotsPerInch);
    int thickness;    // 1/6 inch: 16 at 96 dpi
    int fontHeight;   // 0.1475 inch: 14 at 96 dpi
    int tickLength;   // 1/24 inch: 4 at 96 dpi
    int captionRoom;  // 1/60 inch: 1 at 96 dpi
};
int PhysicalPixels(double inches, double dotsPerInch);
// Half-size k of a point mark (a square of 2k + 1): 2 at 96 dpi.
int PointMarkHalfSize(double dotsPerInchY);

// Label slots that fit along a ruler: the smallest whole number not below
// (length - thickness) / labelWidth, where labelWidth is the width of "9.99 ". 0 when the
// width is not positive or the ruler has no length left.
int CountLabels(int length, int thickness, int labelWidth);

// Horizontal label: factor x value x 10^-E with two decimals, one trailing "0" dropped
// (1.50 shows 1.5, 2.00 shows 2.0).
std::string HorizontalLabelText(double value, int exponent, float factor);
// Vertical label: the value as a whole number.
std::string VerticalLabelText(double value);
// The horizontal ruler's caption: the unit, with " E<exponent>" when the exponent is not 0.
std::string HorizontalCaption(const std::string& unit, int exponent);

// What a ruler draws, in device pixels: lines (marks and axis), labels and the caption.
// The painter only carries this out. For the vertical ruler the labels and the caption are
// rotated to read upwards.
struct RulerLine {
    int x1, y1, x2, y2;
};
// A rectangle of device pixels, right and bottom exclusive.
struct RulerBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return left >= right || top >= bottom; }
    bool Intersects(const RulerBox& o) const
    {
        return !Empty() && !o.Empty() && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};
struct RulerText {
    std::string text;
    // Where the pen starts: the left end of the baseline; for the vertical ruler, reading
    // upwards, the lower end of the baseline.
    int x = 0, y = 0;
    RulerBox box;  // where the text's glyphs lie; no two boxes of a ruler meet
};
// A tick of a ruler: its value and the label drawn at it (empty where none fits).
struct RulerTick {
    double value = 0.0;
    std::string label;
};
struct RulerDrawing {
    std::vector<RulerLine> lines;
    std::vector<RulerTick> ticks;
    std::vector<RulerText> labels;
    bool hasCaption = false;
    RulerText caption;
    int exponent = 0;
};

// The input of a ruler layout: its rectangle (right and bottom exclusive, as the painter
// fills left..right, top..bottom), its range and caption, the metrics for the device, the
// label font's character height and a function that measures a text in that font.
struct RulerGeometry {
    int left = 0, top = 0, right = 0, bottom = 0;
    double rangeFrom = 0.0, rangeTo = 10.0;
    std::string caption;
    XAxisLabels xLabels;  // horizontal ruler only
    int thickness = 16;
    int tickLength = 4;
    int captionRoom = 1;
    int charHeight = 14;
};
using TextWidthFn = std::function<int(const std::string&)>;

// A text as the label font draws it: its advance width and how far its glyphs reach above
// the baseline and below it (0 below when nothing hangs under the baseline).
struct TextExtent {
    int width = 0;
    int above = 0;
    int below = 0;
};
using TextExtentFn = std::function<TextExtent(const std::string&)>;
// The extents of a font known only by its widths: glyphs reach 3/4 of the character height
// above the baseline and nothing below it (digits, as the labels are).
TextExtentFn ExtentsOfWidths(const TextWidthFn& textWidth, int charHeight);

// The layout input of a ruler that fills the rectangle from (left, top) to (right, bottom),
// right and bottom exclusive, showing from..to under that caption, on a device with those
// metrics. charHeight is the label font's character height as the device measures it (the
// metrics' fontHeight where no font is at hand). The label factor stays 1.
RulerGeometry RulerGeometryAt(int left, int top, int right, int bottom, double from, double to,
                              const std::string& caption, const RulerMetrics& metrics, int charHeight);

// Both rulers place their texts so that no two glyph boxes meet, with a blank between
// neighbours: labels stand on a baseline clear of the marks (so a mark never runs into a
// label), the caption keeps a blank from the labels and stays inside the ruler, and where
// the labels of neighbouring ticks would come closer than a blank only every 2nd, 5th,
// 10th, ... tick keeps its label (the marks and the grid stay at every tick). A mark that
// would cross a text is left out. A caption longer than its ruler has room for is left out
// (its text empty).
//
// The x ruler along the top: axis line from left + thickness (its first pixels lie above the
// vertical ruler), marks at the ticks and half-way between them, labels centred on their
// ticks that clear the vertical ruler on the left and the caption on the right. Scaled labels
// take the 1-2-5 ticks and the caption "unit E<n>"; the other kinds of XAxisLabels take
// round ticks spaced by their labels' width (round_ticks.h) and name the unit in the caption.
RulerDrawing LayoutHorizontalRuler(const RulerGeometry& g, const TextExtentFn& measure);
// The y ruler on the left: marks at the ticks, whole-number labels rotated to read upwards
// and centred on their ticks where they fit between the bottom and the caption, and the unit
// as caption at the top.
RulerDrawing LayoutVerticalRuler(const RulerGeometry& g, const TextExtentFn& measure);

// The label count the plot's grid uses along each axis (the rulers' CountLabels for a plot
// rectangle of that length).
int HorizontalLabelCount(int plotWidth, int thickness, int labelWidth);
int VerticalLabelCount(int plotHeight, int thickness, int labelWidth);

}  // namespace sonara4
