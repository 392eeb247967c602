#include "graph/ruler_layout.h"

#include <cmath>
#include <cstdio>

#include "graph/linear_scale.h"
#include "graph/round_ticks.h"

namespace sonara4 {

namespace {
constexpr double kUnit = 1.0 / 6.0;  // ruler thickness in inches
constexpr char kLabelSample[] = "9.99 ";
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
        out.caption = std::move(round.caption);
        return out;
    }
    const TickSet ticks = scale.MakeTicks(CountLabels(length, g.thickness, textWidth(kLabelSample)));
    out.values = ticks.values;
    for (const double v : ticks.values) out.labels.push_back(HorizontalLabelText(v, ticks.exponent, g.xLabels.factor));
    out.halfStep = ticks.step / 2.0 * PowerOfTen(ticks.exponent);
    out.exponent = ticks.exponent;
    out.caption = HorizontalCaption(g.caption, ticks.exponent);
    return out;
}

}  // namespace

RulerDrawing LayoutHorizontalRuler(const RulerGeometry& g, const TextWidthFn& textWidth)
{
    RulerDrawing d;
    const int R = g.right - 1, B = g.bottom - 1, T = g.thickness, x0 = g.left + T;
    d.lines.push_back({x0, B, R, B});
    d.lines.push_back({R, B, R, g.top});
    if (B < g.top + T - 1 || R - g.left <= T + 5) return d;

    const LinearScale scale(x0, R, g.rangeFrom, g.rangeTo);
    HorizontalTicks ticks = PickHorizontalTicks(g, scale, R - g.left, textWidth);
    // Scaled captions keep room for an exponent of any length ("-10"), as the exponent
    // changes with the range; the others are measured as they are, with a blank of room so
    // that a font a little wider than the one measured still keeps them inside the ruler.
    const std::string captionSample = g.xLabels.kind == XLabelKind::Scaled ? g.caption + "-10" : ticks.caption + " ";
    const int captionWidth = textWidth(captionSample) + g.captionRoom;
    d.exponent = ticks.exponent;
    const int textTop = B - static_cast<int>(std::trunc(1.1 * g.charHeight));
    for (std::size_t i = 0; i < ticks.values.size(); ++i) {
        const double v = ticks.values[i];
        const int x = scale.ToPixelInt(v);
        d.lines.push_back({x, B, x, B - g.tickLength});
        std::string& text = ticks.labels[i];
        const int w = textWidth(text);
        const int textLeft = x - w / 2;
        const bool fits = textLeft > x0 && textLeft + w < R - captionWidth;
        d.ticks.push_back({v, fits ? text : std::string()});
        if (fits) d.labels.push_back({std::move(text), textLeft, textTop});
        for (const double half : {v - ticks.halfStep, v + ticks.halfStep}) {
            const double p = scale.ToPixel(half);
            if (p >= x0 && p <= R) {
                const int hx = scale.ToPixelInt(half);
                d.lines.push_back({hx, B, hx, B - g.tickLength});
            }
        }
    }
    d.hasCaption = true;
    d.caption = {std::move(ticks.caption), R - captionWidth - 1, textTop};
    return d;
}

RulerDrawing LayoutVerticalRuler(const RulerGeometry& g, const TextWidthFn& textWidth)
{
    RulerDrawing d;
    const int R = g.right - 1, B = g.bottom - 1, T = g.thickness, y0 = g.top + T;
    d.lines.push_back({g.left, B, R, B});
    d.lines.push_back({R, B, R, y0});
    if (T + 5 >= B - g.top || R < g.left + T - 1) return d;

    const int labelWidth = textWidth(kLabelSample);
    const int captionWidth = textWidth(g.caption + "-10") + g.captionRoom;
    const LinearScale scale(B, y0, g.rangeFrom, g.rangeTo);
    const TickSet ticks = scale.MakeTicks(CountLabels(B - g.top, T, labelWidth));
    d.exponent = ticks.exponent;
    const int textLeft = R - g.charHeight;
    for (const double v : ticks.values) {
        const int y = scale.ToPixelInt(v);
        d.lines.push_back({R, y, R - g.tickLength, y});
        std::string text = VerticalLabelText(v);
        const int half = textWidth(text) / 2;
        const int lower = y + half;
        const int upper = y - half;
        const bool fits = lower < B && upper > y0 + captionWidth;
        d.ticks.push_back({v, fits ? text : std::string()});
        if (fits) d.labels.push_back({std::move(text), textLeft, lower});
    }
    d.hasCaption = true;
    d.caption = {g.caption, textLeft, y0 + captionWidth + 1};
    return d;
}

}  // namespace sonara4
