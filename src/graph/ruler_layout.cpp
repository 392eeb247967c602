#include "graph/ruler_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "graph/linear_scale.h"
#include "graph/round_ticks.h"

namespace sonara4 {

namespace {
constexpr double kUnit = 1.0 / 6.0;  // ruler thickness in inches
constexpr char kLabelSample[] = "9.99 ";
// The characters of every tick label: their glyphs set the labels' common baseline.
constexpr char kLabelGlyphs[] = "0123456789:.-";
}  // namespace

int PhysicalPixels(double inches, double dotsPerInch)
{
    const double pixels = std::trunc(inches * dotsPerInch);
    if (!(pixels >= 1.0)) return 1;
    return pixels > 1e6 ? 1000000 : static_cast<int>(pixels);
}

RulerMetrics::RulerMetrics(double dpi)
    : thickness(PhysicalPixels(kUnit, dpi)),
      fontHeight(PhysicalPixels(kUnit * 0.8849557522123894, dpi)),
      tickLength(PhysicalPixels(kUnit * 0.25, dpi)),
      captionRoom(PhysicalPixels(kUnit * 0.1, dpi))
{
}

int PointMarkHalfSize(double dotsPerInchY)
{
    const double k = std::trunc(dotsPerInchY / 35.0);
    return k < 0.0 ? 0 : (k > 1000.0 ? 1000 : static_cast<int>(k));
}

int CountLabels(int length, int thickness, int labelWidth)
{
    if (labelWidth <= 0 || length - thickness <= 0) return 0;
    return static_cast<int>(std::ceil(static_cast<double>(length - thickness) / labelWidth));
}

int HorizontalLabelCount(int plotWidth, int thickness, int labelWidth)
{
    return CountLabels(plotWidth, thickness, labelWidth);
}

int VerticalLabelCount(int plotHeight, int thickness, int labelWidth)
{
    return CountLabels(plotHeight, thickness, labelWidth);
}

std::string HorizontalLabelText(double value, int exponent, float factor)
{
    const double scaled = exponent >= 0 ? value / PowerOfTen(exponent) : value * PowerOfTen(-exponent);
    const double shown = static_cast<double>(factor) * scaled;
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.2f", shown == 0.0 ? 0.0 : shown);
    std::string text = buffer;
    if (!text.empty() && text.back() == '0') text.pop_back();
    return text;
}

std::string VerticalLabelText(double value)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}

std::string HorizontalCaption(const std::string& unit, int exponent)
{
    return exponent == 0 ? unit : unit + " E" + std::to_string(exponent);
}

RulerGeometry RulerGeometryAt(int left, int top, int right, int bottom, double from, double to,
                              const std::string& caption, const RulerMetrics& metrics, int charHeight)
{
    RulerGeometry g;
    g.left = left;
    g.top = top;
    g.right = right;
    g.bottom = bottom;
    g.rangeFrom = from;
    g.rangeTo = to;
    g.caption = caption;
    g.thickness = metrics.thickness;
    g.tickLength = metrics.tickLength;
    g.captionRoom = metrics.captionRoom;
    g.charHeight = charHeight;
    return g;
}

namespace {

// The ticks along the horizontal ruler, with their labels and the caption.
struct HorizontalTicks {
    std::vector<double> values;
    std::vector<std::string> labels;
    double halfStep = 0.0;
    double step = 0.0;  // in values; every tick value is a whole multiple of it
    int exponent = 0;
    std::string caption;
};

HorizontalTicks PickHorizontalTicks(const RulerGeometry& g, const LinearScale& scale, int length,
                                    const TextWidthFn& textWidth)
{
    HorizontalTicks out;
    if (g.xLabels.kind != XLabelKind::Scaled) {
        RoundTicks round = MakeRoundTicks(g.xLabels, g.caption, g.rangeFrom, g.rangeTo,
                                          static_cast<int>(std::fabs(scale.pixelTo - scale.pixelFrom)), textWidth);
        out.values = std::move(round.values);
        out.labels = std::move(round.labels);
        out.halfStep = round.step / 2.0;
        out.step = round.step;
        out.caption = std::move(round.caption);
        return out;
    }
    const TickSet ticks = scale.MakeTicks(CountLabels(length, g.thickness, textWidth(kLabelSample)));
    out.step = ticks.step * PowerOfTen(ticks.exponent);
    out.values = ticks.values;
    for (const double v : ticks.values) out.labels.push_back(HorizontalLabelText(v, ticks.exponent, g.xLabels.factor));
    out.halfStep = ticks.step / 2.0 * PowerOfTen(ticks.exponent);
    out.exponent = ticks.exponent;
    out.caption = HorizontalCaption(g.caption, ticks.exponent);
    return out;
}

}  // namespace

TextExtentFn ExtentsOfWidths(const TextWidthFn& textWidth, int charHeight)
{
    const int above = std::max(charHeight * 3 / 4, 1);
    return [textWidth, above](const std::string& text) { return TextExtent{textWidth(text), above, 0}; };
}

namespace {

// Labels are left out in steps of these many ticks until neighbours keep a blank between them.
constexpr long long kLabelStrides[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};

// A label that may be drawn: the tick it belongs to, that tick's index on its grid, and the
// text placed.
struct LabelSlot {
    std::size_t tick;
    long long gridIndex;
    RulerText text;
};

// The glyph box's extent along the ruler, in the order the labels follow each other: left
// to right on the horizontal ruler, upwards on the vertical one.
struct AlongRuler {
    int (*start)(const RulerBox&);
    int (*end)(const RulerBox&);
};
constexpr AlongRuler kRightwards{[](const RulerBox& b) { return b.left; }, [](const RulerBox& b) { return b.right; }};
constexpr AlongRuler kUpwards{[](const RulerBox& b) { return -b.bottom; }, [](const RulerBox& b) { return -b.top; }};

// The labels of every stride-th tick, for the smallest stride whose neighbours stay a blank
// apart; `slots` are in the order of the ticks.
std::vector<LabelSlot> SpacedLabels(const std::vector<LabelSlot>& slots, int blank, AlongRuler along)
{
    for (const long long stride : kLabelStrides) {
        std::vector<LabelSlot> kept;
        bool apart = true;
        for (const LabelSlot& slot : slots) {
            if (slot.gridIndex % stride != 0) continue;
            if (!kept.empty()) {
                const RulerBox& a = kept.back().text.box;
                const RulerBox& b = slot.text.box;
                const bool forwards = along.start(b) >= along.start(a);
                const int gap = forwards ? along.start(b) - along.end(a) : along.start(a) - along.end(b);
                if (gap < blank) apart = false;
            }
            kept.push_back(slot);
        }
        if (apart) return kept;
    }
    return {};
}

// The index of a tick value on the grid of that step (0 without a step).
long long GridIndex(double value, double step)
{
    if (!(step > 0.0)) return 0;
    const double index = std::round(value / step);
    return std::fabs(index) < 9e15 ? static_cast<long long>(index) : 0;
}

// Keeps the labels chosen: as texts to draw and as the labels of their ticks.
void KeepLabels(RulerDrawing& d, const std::vector<LabelSlot>& kept)
{
    for (const LabelSlot& slot : kept) {
        d.ticks[slot.tick].label = slot.text.text;
        d.labels.push_back(slot.text);
    }
}

// Adds a mark unless it would cross one of the texts.
void AddMark(RulerDrawing& d, const RulerLine& mark)
{
    const RulerBox box{std::min(mark.x1, mark.x2), std::min(mark.y1, mark.y2), std::max(mark.x1, mark.x2) + 1,
                       std::max(mark.y1, mark.y2) + 1};
    for (const RulerText& t : d.labels)
        if (t.box.Intersects(box)) return;
    if (d.hasCaption && d.caption.box.Intersects(box)) return;
    d.lines.push_back(mark);
}

}  // namespace

RulerDrawing LayoutHorizontalRuler(const RulerGeometry& g, const TextExtentFn& measure)
{
    RulerDrawing d;
    const int R = g.right - 1, B = g.bottom - 1, T = g.thickness, x0 = g.left + T;
    d.lines.push_back({x0, B, R, B});
    d.lines.push_back({R, B, R, g.top});
    if (B < g.top + T - 1 || R - g.left <= T + 5) return d;

    const TextWidthFn textWidth = [&](const std::string& t) { return measure(t).width; };
    const LinearScale scale(x0, R, g.rangeFrom, g.rangeTo);
    const HorizontalTicks ticks = PickHorizontalTicks(g, scale, R - g.left, textWidth);
    d.exponent = ticks.exponent;
    const int blank = std::max(textWidth(" "), 1);
    // The labels stand on one baseline just clear of the marks, their glyphs inside the ruler.
    const TextExtent glyphs = measure(kLabelGlyphs);
    const int baseline = std::max(B - g.tickLength - glyphs.below, g.top + glyphs.above);

    // The caption at the right end, a little room short of the right line.
    const TextExtent caption = measure(ticks.caption);
    int captionLeft = R - g.captionRoom - 1 - caption.width;
    d.hasCaption = true;
    d.caption = {ticks.caption, captionLeft, baseline,
                 {captionLeft, baseline - caption.above, captionLeft + caption.width, baseline + caption.below}};
    if (captionLeft <= x0 || d.caption.box.top < g.top || d.caption.box.bottom > B) {
        captionLeft = R;
        d.caption = {std::string(), R, baseline, {R, baseline, R, baseline}};
    }

    std::vector<LabelSlot> slots;
    for (std::size_t i = 0; i < ticks.values.size(); ++i) {
        d.ticks.push_back({ticks.values[i], std::string()});
        const int x = scale.ToPixelInt(ticks.values[i]);
        const TextExtent e = measure(ticks.labels[i]);
        const int textLeft = x - e.width / 2;
        const RulerBox box{textLeft, baseline - e.above, textLeft + e.width, baseline + e.below};
        // Clear of the vertical ruler on the left and a blank short of the caption.
        if (box.left <= x0 || box.right + blank > captionLeft || box.top < g.top) continue;
        slots.push_back({i, GridIndex(ticks.values[i], ticks.step), {ticks.labels[i], textLeft, baseline, box}});
    }
    KeepLabels(d, SpacedLabels(slots, blank, kRightwards));

    for (const double v : ticks.values) {
        const int x = scale.ToPixelInt(v);
        AddMark(d, {x, B, x, B - g.tickLength});
        for (const double half : {v - ticks.halfStep, v + ticks.halfStep}) {
            const double p = scale.ToPixel(half);
            if (p >= x0 && p <= R) {
                const int hx = scale.ToPixelInt(half);
                AddMark(d, {hx, B, hx, B - g.tickLength});
            }
        }
    }
    return d;
}

RulerDrawing LayoutVerticalRuler(const RulerGeometry& g, const TextExtentFn& measure)
{
    RulerDrawing d;
    const int R = g.right - 1, B = g.bottom - 1, T = g.thickness, y0 = g.top + T;
    d.lines.push_back({g.left, B, R, B});
    d.lines.push_back({R, B, R, y0});
    if (T + 5 >= B - g.top || R < g.left + T - 1) return d;

    const TextWidthFn textWidth = [&](const std::string& t) { return measure(t).width; };
    const int blank = std::max(textWidth(" "), 1);
    const LinearScale scale(B, y0, g.rangeFrom, g.rangeTo);
    const TickSet ticks = scale.MakeTicks(CountLabels(B - g.top, T, textWidth(kLabelSample)));
    d.exponent = ticks.exponent;
    // Rotated to read upwards, a text's glyphs reach left of its baseline (above) and right of
    // it (below); the baseline lies just clear of the marks, the glyphs inside the ruler.
    const TextExtent glyphs = measure(kLabelGlyphs);
    const int baseline = std::max(R - g.tickLength - glyphs.below, g.left + glyphs.above);
    const auto upwards = [&](const std::string& text, int lowerEnd) {
        const TextExtent e = measure(text);
        return RulerText{text, baseline, lowerEnd, {baseline - e.above, lowerEnd - e.width, baseline + e.below, lowerEnd}};
    };

    // The caption at the top, a little room below the horizontal ruler.
    d.hasCaption = true;
    d.caption = upwards(g.caption, y0 + g.captionRoom + 1 + textWidth(g.caption));
    if (d.caption.box.bottom > B || d.caption.box.left < g.left) d.caption = {std::string(), baseline, y0, {baseline, y0, baseline, y0}};

    std::vector<LabelSlot> slots;
    const double step = ticks.step * PowerOfTen(ticks.exponent);
    for (std::size_t i = 0; i < ticks.values.size(); ++i) {
        const double v = ticks.values[i];
        d.ticks.push_back({v, std::string()});
        const std::string text = VerticalLabelText(v);
        const RulerText placed = upwards(text, scale.ToPixelInt(v) + textWidth(text) / 2);
        // Above the base line, a blank below the caption, and inside the ruler.
        if (placed.box.bottom > B || placed.box.top < d.caption.box.bottom + blank || placed.box.left < g.left) continue;
        slots.push_back({i, GridIndex(v, step), placed});
    }
    KeepLabels(d, SpacedLabels(slots, blank, kUpwards));
    for (const double v : ticks.values) {
        const int y = scale.ToPixelInt(v);
        AddMark(d, {R, y, R - g.tickLength, y});
    }
    return d;
}

}  // namespace sonara4
