#include "report_graph/qt/chart_layout.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>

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

namespace {

// Height of an under-range bar in line units: enough to show its fill.
constexpr int kUnderRangeHeight = 10;

// The bar of item k between x1 and x2 standing on `base`: `height` pixels of its value, or the
// under-range stub at the floor.
ChartBar ItemBar(const ChartItem& item, int x1, int x2, int base, int height, int lineUnit)
{
    ChartBar bar = BarOn(x1, x2, base, item.underRange ? kUnderRangeHeight * lineUnit : height, item.color);
    bar.underRange = item.underRange;
    return bar;
}

}  // namespace

QString UnderRangeNote(const ChartModel& chart)
{
    if (!chart.AnyUnderRange()) return {};
    return QCoreApplication::translate("Chart", "Hatched bars: under range, at or below %1 dB").arg(TruncateToInt(chart.min));
}

int ScreenBarAt(const ChartModel& chart, QSize client, int x)
{
    const int pitch = ScreenBarPitch(chart, client.width());
    const int offset = x - chart.leftMargin - 4;
    if (offset < 0 || pitch <= 0) return -1;
    const int k = offset / pitch;
    return k < static_cast<int>(chart.items.size()) ? k : -1;
}

QString ChartBarReadout(const ChartModel& chart, std::size_t index)
{
    if (index >= chart.items.size()) return {};
    const ChartItem& item = chart.items[index];
    const double value = std::isnan(item.tableValue) ? static_cast<double>(item.value) : item.tableValue;
    const QString level = std::isnan(value) ? QStringLiteral("no value") : QString::number(value, 'f', 1);
    const QString label = Text(item.label) + QLatin1Char(' ') + Text(chart.unit);
    if (chart.percent) return QStringLiteral("%1: %2 %").arg(label, level);
    QString text = QStringLiteral("%1: %2 dB").arg(label, level);
    if (item.underRange)
        text += QStringLiteral(" (under range, drawn at %1 dB)").arg(TruncateToInt(chart.min));
    return text;
}

ChartDrawing ScreenChartDrawing(const ChartModel& chart, QSize client, float scaleY)
{
    ChartDrawing d;
    const int bottom = client.height(), right = client.width();
    const int h = chart.barPitch, left = chart.leftMargin, n = Divisions(chart);
    d.background = FromCorners(0, 0, right, bottom);
    if (chart.items.empty()) return d;
    // The note fits the 11 rows above the top grid line (which lies 12 pixels below the top).
    if (chart.AnyUnderRange()) d.AddTextAt(left, 0, UnderRangeNote(chart), d.AddFont({kArial, 11, 400}));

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
    // The bars are spread over the width (the chart's pitch at the least); their gap grows
    // with the pitch so that wide bars stay apart.
    const int pitch = ScreenBarPitch(chart, right);
    const int gap = std::max(6, pitch / 3);
    const int step = ScreenBarLabelStep(chart, pitch);
    const int base = bottom - h - 8;
    const int labelFont = d.AddFont({kArial, 14, 200});
    for (std::size_t index = 0; index < chart.items.size(); ++index) {
        const ChartItem& item = chart.items[index];
        const int k = static_cast<int>(index);
        const int height = TruncateToInt((chart.ClampToRange(item.value) - chart.min) * scaleY);
        d.bars.push_back(ItemBar(item, k * pitch + left + 4 + gap, (k + 1) * pitch + left + 4, base, height, 1));
        // A bar label may take the width of the bars up to the next label, less a small gap, so
        // that neighbouring labels stay apart whatever face stands in for the chart's font.
        // Bars at the chart's own pitch carry their label at the right; spread bars under
        // their middle.
        const QRect labelBox =
            pitch > h ? FromCorners(k * pitch + left + 4 + gap / 2 - (step - 1) * pitch / 2, bottom - h - 3,
                                    (k + 1) * pitch + left + 4 + gap / 2 + (step - 1) * pitch / 2, bottom - h + 17)
                      : FromCorners(k * pitch + left + 3, bottom - h - 3, left + pitch * (k + 1) + 8, bottom - h + 17);
        if (step > 0 && k % step == 0)
            d.AddText(labelBox, (pitch > h ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignTop, Text(item.label),
                      labelFont, step * pitch - 2);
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
        d.bars.push_back(ItemBar(item, l + k * w + gap + 225, l + (k + 1) * w + 225, b - 55, height, 1));
        if (unitBar && k == kUnitBar)
            d.AddText(FromCorners(l + kUnitBar * w + 231, b - 45, l + (kUnitBar + 1) * w + 225, b - 25),
                      Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Hz"), unitFont);
        else if (k % step == 0)
            d.AddText(FromCorners(l + k * w + 220, b - 45, l + k * w + 245, b - 25), Qt::AlignHCenter | Qt::AlignTop,
                      Text(item.label), labelFont, step * w - 2);
    }
    const int last = static_cast<int>(chart.items.size()) - 1;
    if (!(unitBar && last == kUnitBar)) d.AddTextAt(l + last * w + 245, b - 45, Text(chart.unit), labelFont);
    if (chart.AnyUnderRange()) d.AddTextAt(l + 225, rect.top() + 4, UnderRangeNote(chart), labelFont);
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
        d.bars.push_back(ItemBar(item, pitch * k + chart.printBarOffset + P + 220, P + (k + 1) * pitch + 220, base,
                                 base - y, d.lineUnit));
        labelRect = FromCorners(pitch * k + P + 226, labelTop, P + (k + 1) * pitch + 220, labelTop + 50);
        if (IsBarLabelShown(chart, index))
            d.AddText(labelRect, Qt::AlignRight | Qt::AlignTop, Text(item.label), labelFont,
                      BarLabelStep(chart) * pitch - 10);
    }
    d.AddTextAt(labelRect.left() + labelRect.width() - 10, labelRect.top() + labelRect.height() - h - 3,
                Text(chart.unit), labelFont);
    if (chart.AnyUnderRange()) d.AddTextAt(2 * P + 20, top + 4 * d.lineUnit, UnderRangeNote(chart), labelFont);
    return d;
}

}  // namespace sonara4
