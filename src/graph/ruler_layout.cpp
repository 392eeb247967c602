#include "graph/ruler_layout.h"

#include <cmath>
#include <cstdio>

#include "graph/linear_scale.h"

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

RulerDrawing LayoutHorizontalRuler(const RulerGeometry& g, const TextWidthFn& textWidth)
{
    RulerDrawing d;
    const int R = g.right - 1, B = g.bottom - 1, T = g.thickness, x0 = g.left + T;
    d.lines.push_back({x0, B, R, B});
    d.lines.push_back({R, B, R, g.top});
    if (B < g.top + T - 1 || R - g.left <= T + 5) return d;

    const int labelWidth = textWidth(kLabelSample);
    const int captionWidth = textWidth(g.caption + "-10") + g.captionRoom;
    const LinearScale scale(x0, R, g.rangeFrom, g.rangeTo);
    const TickSet ticks = scale.MakeTicks(CountLabels(R - g.left, T, labelWidth));
    d.exponent = ticks.exponent;
    const int textTop = B - static_cast<int>(std::trunc(1.1 * g.charHeight));
    const double halfStep = ticks.step / 2.0 * PowerOfTen(ticks.exponent);
    for (std::size_t i = 0; i < ticks.values.size(); ++i) {
        const double v = ticks.values[i];
        const int x = scale.ToPixelInt(v);
        d.lines.push_back({x, B, x, B - g.tickLength});
        std::string text = HorizontalLabelText(v, ticks.exponent, g.labelFactor);
        const int w = textWidth(text);
        const int textLeft = x - w / 2;
        if (textLeft > x0 && textLeft + w < R - captionWidth) d.labels.push_back({std::move(text), textLeft, textTop});
        for (const double half : {v - halfStep, v + halfStep}) {
            const double p = scale.ToPixel(half);
            if (p >= x0 && p <= R) {
                const int hx = scale.ToPixelInt(half);
                d.lines.push_back({hx, B, hx, B - g.tickLength});
            }
        }
    }
    d.hasCaption = true;
    d.caption = {HorizontalCaption(g.caption, ticks.exponent), R - captionWidth - 1, textTop};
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
        if (lower < B && upper > y0 + captionWidth) d.labels.push_back({std::move(text), textLeft, lower});
    }
    d.hasCaption = true;
    d.caption = {g.caption, textLeft, y0 + captionWidth + 1};
    return d;
}

}  // namespace sonara4
