#include "report_graph/qt/chart_layout.h"

#include <algorithm>

#include "report_graph/chart_bar_labels.h"
#include "report_graph/chart_value_labels.h"

namespace sonara4 {

namespace {

constexpr char kArial[] = "Arial";

// The rectangle from (x1, y1) to (x2, y2), right and bottom exclusive; an inverted one (a
// window or margin too small for it) becomes empty at its left or top edge.
QRect FromCorners(int x1, int y1, int x2, int y2)
{
    return QRect(x1, y1, std::max(x2 - x1, 0), std::max(y2 - y1, 0));
}

int Divisions(const ChartModel& chart) { return std::max(chart.divisions, 1); }

QString Text(const std::string& s) { return QString::fromStdString(s); }

// The bar from x1 to x2 (exclusive) standing on `base` with a height of `height` pixels.
ChartBar BarOn(int x1, int x2, int base, int height, GraphColor color)
{
    return {FromCorners(x1, base - height, x2, base), QColor(color.r, color.g, color.b)};
}

}  // namespace

int ChartDrawing::AddFont(const ChartFont& font)
{
    const auto it = std::find(fonts.begin(), fonts.end(), font);
    if (it != fonts.end()) return static_cast<int>(it - fonts.begin());
    fonts.push_back(font);
    return static_cast<int>(fonts.size()) - 1;
}

void ChartDrawing::AddText(const QRect& rect, int align, const QString& text, int font, int fitWidth)
{
    texts.push_back({rect, align, text, font, fitWidth});
}

void ChartDrawing::AddTextAt(int x, int y, const QString& text, int font)
{
    AddText(QRect(x, y, 0, 0), Qt::AlignLeft | Qt::AlignTop, text, font);
}

float ChartScaleY(const ChartModel& chart, int clientHeight)
{
    const float span = chart.max - chart.min;
    const int room = clientHeight - chart.barPitch - 20;
    if (!(span > 0.0f) || room <= 0) return 0.0f;
    return static_cast<float>(room) / span;
}

QString UnshownRowsNote(int unshownRows)
{
    if (unshownRows <= 0) return {};
    return unshownRows == 1 ? QStringLiteral("1 row not on the 2 dB classes is not shown")
                            : QStringLiteral("%1 rows not on the 2 dB classes are not shown").arg(unshownRows);
}

ChartDrawing ScreenChartDrawing(const ChartModel& chart, QSize client, float scaleY)
{
    ChartDrawing d;
    const int bottom = client.height(), right = client.width();
    const int h = chart.barPitch, left = chart.leftMargin, n = Divisions(chart);
    d.background = FromCorners(0, 0, right, bottom);
    // The note fits the 11 rows above the top grid line (which lies 12 pixels below the top).
    if (chart.unshownRows > 0)
        d.AddTextAt(left, 0, UnshownRowsNote(chart.unshownRows), d.AddFont({kArial, 11, 400}));
    if (chart.items.empty()) return d;

    const float span = chart.max - chart.min;
    const int valueFont = d.AddFont({kArial, 14, 300});
    const std::vector<std::string> labels = ChartValueLabels(chart, ChartLabelUse::Screen);
    for (int i = 0; i <= n; ++i) {
        const int y = bottom - TruncateToInt(span * scaleY * static_cast<float>(i) / static_cast<float>(n));
        d.AddText(FromCorners(2, y - h - 18, left - 8, y - 18), Qt::AlignRight | Qt::AlignTop, Text(labels[i]),
                  valueFont);
    }
    if (chart.gridMode != 0) {
        d.gridLeft = left - 4;
        d.gridRight = right - 1;
        for (int i = 0; i <= n; ++i)
            d.gridLevels.push_back(bottom - TruncateToInt(static_cast<float>(i) * span * scaleY / static_cast<float>(n)) -
                                   h - 8);
    }
    const int base = bottom - h - 8;
    const int labelFont = d.AddFont({kArial, 14, 200});
    for (std::size_t index = 0; index < chart.items.size(); ++index) {
        const ChartItem& item = chart.items[index];
        const int k = static_cast<int>(index);
        const int height = TruncateToInt((chart.ClampToRange(item.value) - chart.min) * scaleY);
        d.bars.push_back(BarOn(k * h + left + 10, (k + 1) * h + left + 4, base, height, item.color));
        // A bar label may take the width of the bars up to the next label, less a small gap, so
        // that neighbouring labels stay apart whatever face stands in for the chart's font.
        if (IsBarLabelShown(chart, index))
            d.AddText(FromCorners(k * h + left + 3, bottom - h - 3, left + h * (k + 1) + 8, bottom - h + 17),
                      Qt::AlignRight | Qt::AlignTop, Text(item.label), labelFont, BarLabelStep(chart) * h - 2);
    }
    d.AddTextAt(right - 20, bottom - h - 3, Text(chart.unit), labelFont);
    return d;
}

ChartDrawing CopyChartDrawing(const ChartModel& chart, const QRect& rect)
{
    ChartDrawing d;
    if (chart.items.empty()) return d;
    const int l = rect.left(), r = rect.left() + rect.width(), b = rect.top() + rect.height();
    const int s = chart.copyScale, n = Divisions(chart);
    const float span = chart.max - chart.min;
    d.frame = rect;

    const int valueFont = d.AddFont({kArial, 15, 300});
    const std::vector<std::string> labels = ChartValueLabels(chart, ChartLabelUse::Copy);
    for (int i = 0; i <= n; ++i) {
        const int y = b - TruncateToInt(span / static_cast<float>(n) * static_cast<float>(s) * static_cast<float>(i));
        d.AddText(FromCorners(l, y - 55, l + 200, y - 5), Qt::AlignRight | Qt::AlignTop, Text(labels[i]), valueFont);
    }
    if (chart.gridMode != 0) {
        d.gridLeft = l + 220;
        d.gridRight = TruncateToInt(r * 1.32);
        for (int i = 0; i <= n; ++i)
            d.gridLevels.push_back(
                b - TruncateToInt(span * static_cast<float>(i) / static_cast<float>(n) * static_cast<float>(s)) - 55);
    }

    // The statistics picture (scale 3) has narrower bars and labels every second bar.
    const bool narrow = s == 3;
    const int w = narrow ? 12 : 15, gap = narrow ? 6 : 8, step = narrow ? 2 : 3;
    // A spectrum's thirty-third bar carries the unit in place of its own label.
    constexpr int kUnitBar = 32;
    const bool unitBar = chart.unit == "Hz";
    const int labelFont = d.AddFont({kArial, 13, 200});
    const int unitFont = d.AddFont({kArial, 15, 200});
    for (std::size_t index = 0; index < chart.items.size(); ++index) {
        const ChartItem& item = chart.items[index];
        const int k = static_cast<int>(index);
        const int height = TruncateToInt((chart.ClampToRange(item.value) - chart.min) * static_cast<float>(s));
        d.bars.push_back(BarOn(l + k * w + gap + 225, l + (k + 1) * w + 225, b - 55, height, item.color));
        if (unitBar && k == kUnitBar)
            d.AddText(FromCorners(l + kUnitBar * w + 231, b - 45, l + (kUnitBar + 1) * w + 225, b - 25),
                      Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Hz"), unitFont);
        else if (k % step == 0)
            d.AddText(FromCorners(l + k * w + 220, b - 45, l + k * w + 245, b - 25), Qt::AlignHCenter | Qt::AlignTop,
                      Text(item.label), labelFont, step * w - 2);
    }
    const int last = static_cast<int>(chart.items.size()) - 1;
    if (!(unitBar && last == kUnitBar)) d.AddTextAt(l + last * w + 245, b - 45, Text(chart.unit), labelFont);
    return d;
}

ChartDrawing PrintChartDrawing(const ChartModel& chart, int pageHeight, int pageWidth, const std::string& title)
{
    ChartDrawing d;
    const int H = pageHeight, W = pageWidth, P = chart.printMargin;
    const int h = chart.barPitch, n = Divisions(chart);
    const int top = TruncateToInt(H * 0.05);
    d.AddTextAt(top, 0, Text(title), d.AddFont({QStringLiteral("Times New Roman"), std::max(W / 30, 1), 700}));
    if (chart.items.empty()) return d;

    d.frame = FromCorners(2 * P, top, W - 2 * P, TruncateToInt(H * 0.75));
    // Grid and outline lines a thousandth of the page wide, so they stay visible at printer
    // resolution.
    d.lineUnit = std::max(1, W / 1000);
    const float span = chart.max - chart.min;
    const int scale = chart.unit == "dB" ? H / 170 : H / 100;
    const int valueFont = d.AddFont({kArial, 50, 300});
    const std::vector<std::string> labels = ChartValueLabels(chart, ChartLabelUse::Print);
    d.gridLeft = P + 220;
    d.gridRight = W - 2 * P;
    for (int i = 0; i <= n; ++i) {
        const int y = TruncateToInt(
            H * 0.7 - (h + 4) -
            TruncateToInt(span / static_cast<float>(n) * static_cast<float>(scale) * static_cast<float>(i)));
        // Levels above the frame's top are left out.
        if (!(y > H * 0.05)) continue;
        d.AddText(FromCorners(P, y, P + 200, y + 50), Qt::AlignRight | Qt::AlignTop, Text(labels[i]), valueFont);
        if (chart.gridMode != 0) d.gridLevels.push_back(y);
    }

    const int pitch = chart.unit == "Hz" ? W / 40 : W / 45;
    const double baseLine = H * 0.7 - (h + 8);
    const int labelTop = TruncateToInt(H * 0.7 + chart.printLabelOffset);
    const int labelFont = d.AddFont({kArial, 45, 200});
    QRect labelRect;
    for (std::size_t index = 0; index < chart.items.size(); ++index) {
        const ChartItem& item = chart.items[index];
        const int k = static_cast<int>(index);
        const int base = TruncateToInt(baseLine);
        const int y = TruncateToInt(baseLine - TruncateToInt((chart.ClampToRange(item.value) - chart.min) *
                                                             static_cast<float>(scale)));
        d.bars.push_back(
            BarOn(pitch * k + chart.printBarOffset + P + 220, P + (k + 1) * pitch + 220, base, base - y, item.color));
        labelRect = FromCorners(pitch * k + P + 226, labelTop, P + (k + 1) * pitch + 220, labelTop + 50);
        if (IsBarLabelShown(chart, index))
            d.AddText(labelRect, Qt::AlignRight | Qt::AlignTop, Text(item.label), labelFont,
                      BarLabelStep(chart) * pitch - 10);
    }
    d.AddTextAt(labelRect.left() + labelRect.width() - 10, labelRect.top() + labelRect.height() - h - 3,
                Text(chart.unit), labelFont);
    return d;
}

}  // namespace sonara4
