#include "graph/qt/graph_legend_painter.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPaintDevice>

#include <algorithm>

#include "graph/qt/graph_painter.h"

namespace sonara4 {
namespace {

// An entry of the strip: its swatch (a short thick line) and its text, placed in rows.
struct StripItem {
    QRect swatch;
    QRect text;
    QString shown;  // the entry's text, shortened with "..." when the strip is narrower
};

struct StripLayout {
    std::vector<StripItem> items;
    int height = 0;
};

// Rows of entries from the left edge of r, wrapped when the next entry would leave r.
StripLayout LayOutStrip(QPaintDevice* device, const std::vector<GraphLegendEntry>& entries, const QRect& r)
{
    StripLayout layout;
    if (entries.empty()) return layout;
    const QFontMetrics metrics(RulerFont(device), device);
    const int lineHeight = metrics.height();
    const int pad = std::max(2, lineHeight / 4);
    const int swatchLength = 2 * lineHeight;
    const int gap = lineHeight;  // between one entry's text and the next swatch
    int x = r.left() + pad, y = r.top() + pad;
    const int widestText = std::max(1, r.width() - 3 * pad - swatchLength);
    for (const GraphLegendEntry& e : entries) {
        const QString shown = metrics.elidedText(QString::fromStdString(e.text), Qt::ElideRight, widestText);
        const int textWidth = metrics.horizontalAdvance(shown);
        const int itemWidth = swatchLength + pad + textWidth;
        if (x > r.left() + pad && x + itemWidth > r.left() + r.width() - pad) {
            x = r.left() + pad;
            y += lineHeight + pad;
        }
        StripItem item;
        item.swatch = QRect(x, y, swatchLength, lineHeight);
        item.text = QRect(x + swatchLength + pad, y, textWidth, lineHeight);
        item.shown = shown;
        layout.items.push_back(item);
        x += itemWidth + gap;
    }
    layout.height = y + lineHeight + pad - r.top();
    return layout;
}

}  // namespace

int LegendStripHeight(QPaintDevice* device, const std::vector<GraphLegendEntry>& entries, int width)
{
    return LayOutStrip(device, entries, QRect(0, 0, width, 1)).height;
}

std::vector<QRect> LegendStripTextRects(QPaintDevice* device, const std::vector<GraphLegendEntry>& entries,
                                        const QRect& r)
{
    std::vector<QRect> rects;
    for (const StripItem& item : LayOutStrip(device, entries, r).items) rects.push_back(item.text);
    return rects;
}

void PaintLegendStrip(QPainter& painter, const QRect& r, const std::vector<GraphLegendEntry>& entries,
                      const DrawingInk& ink)
{
    QPaintDevice* device = painter.device();
    const StripLayout layout = LayOutStrip(device, entries, r);
    painter.save();
    painter.fillRect(r, ink.plotPaper);
    const QFont font = RulerFont(device);
    painter.setFont(font);
    const int ascent = QFontMetrics(font, device).ascent();
    const int thickness = std::max(2, device != nullptr ? device->logicalDpiY() / 32 : 3);
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        const StripItem& item = layout.items[i];
        const QRect line(item.swatch.left(), item.swatch.center().y() - thickness / 2, item.swatch.width(), thickness);
        painter.fillRect(line, ink.Series(entries[i].color, entries[i].colorChosen));
        painter.setPen(ink.ink);
        painter.drawText(item.text.left(), item.text.top() + ascent, item.shown);
    }
    painter.restore();
}

GraphRulerDrawings PaintGraphWindowWithLegend(QPainter& painter, const QRect& r, const CGraphWnd& graphs)
{
    const std::vector<GraphLegendEntry> entries = GraphLegendEntries(graphs);
    const int strip = std::min(LegendStripHeight(painter.device(), entries, r.width()), r.height() / 2);
    GraphRulerDrawings drawn = PaintGraphWindow(painter, QRect(r.left(), r.top(), r.width(), r.height() - strip), graphs);
    if (strip > 0) PaintLegendStrip(painter, QRect(r.left(), r.top() + r.height() - strip, r.width(), strip), entries);
    return drawn;
}

namespace {

// The printed legend's places, in device units from its top and its left x0. A column puts
// entry i's text at (x0 + 50, top + 200 + 80 i) with its swatch to the right (from 20 above
// the text's top, 300 wide); a row puts the texts at top + 150, 600 apart, each over its
// swatch (200 wide, from top + 260 to top + 380). Longer texts or larger fonts than those
// places are made for push the swatches right and the entries apart, and a row that would
// leave the page goes on below, so that no two parts meet.
constexpr int kColumnTextIndent = 50, kColumnFirstText = 200, kColumnPitch = 80;
constexpr int kColumnSwatchLeft = 1080, kColumnSwatchWidth = 300, kColumnSwatchAbove = 20, kColumnSwatchBelow = 100;
constexpr int kRowText = 150, kRowPitch = 600, kRowSwatchTop = 260, kRowSwatchBottom = 380, kRowSwatchWidth = 200;
constexpr int kRowGap = 20;

QFont PrintedLegendFont(double share, int pageWidth)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setStyleHint(QFont::Serif);
    f.setWeight(QFont::Normal);
    f.setPixelSize(std::max(1, static_cast<int>(share * pageWidth)));
    return f;
}

struct PrintedLegendItem {
    QPoint text;  // top left of the text's character cell
    QRect swatch;
};

struct PrintedLegendLayout {
    int x0 = 0;
    std::vector<PrintedLegendItem> items;
    int height = 0;
};

PrintedLegendLayout LayOutPrintedLegend(QPaintDevice* device, int top, int pageLength, int pageWidth, int layout,
                                        const std::vector<GraphLegendEntry>& entries)
{
    PrintedLegendLayout result;
    result.x0 = static_cast<int>((layout == 1 ? 0.05 : 0.1) * pageLength);
    const QFontMetrics title(PrintedLegendFont(0.02, pageWidth), device);
    result.height = title.height();
    if ((layout != 1 && layout != 2) || entries.empty()) return result;
    const QFontMetrics metrics(PrintedLegendFont(0.015, pageWidth), device);
    const int gap = metrics.height() / 2;
    const int x0 = result.x0;
    // On a large page the title is taller than the places below it allow for.
    const int firstText = std::max(layout == 1 ? kColumnFirstText : kRowText, title.height() + gap);
    if (layout == 1) {
        int widest = 0;
        for (const GraphLegendEntry& e : entries)
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(e.text)));
        const int swatchLeft = x0 + std::max(kColumnSwatchLeft, kColumnTextIndent + widest + gap);
        // The swatches are taller than the pitch: each one covers the foot of the one above,
        // so that they make one column of colours.
        const int pitch = std::max(kColumnPitch, metrics.height());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const int y = top + firstText + pitch * static_cast<int>(i);
            result.items.push_back({{x0 + kColumnTextIndent, y},
                                    QRect(swatchLeft, y - kColumnSwatchAbove, kColumnSwatchWidth,
                                          kColumnSwatchAbove + kColumnSwatchBelow)});
            result.height = y + std::max(kColumnSwatchBelow, metrics.height()) - top;
        }
        return result;
    }
    int x = x0, rowTop = top;
    for (const GraphLegendEntry& e : entries) {
        const int width = std::max(kRowSwatchWidth, metrics.horizontalAdvance(QString::fromStdString(e.text)));
        if (x > x0 && x + width > pageWidth) {
            x = x0;
            rowTop += kRowSwatchBottom + (firstText - kRowText) + kRowGap;
        }
        const int below = firstText - kRowText;  // how far the entries moved down for the title
        result.items.push_back({{x, rowTop + firstText},
                                QRect(x, rowTop + kRowSwatchTop + below, kRowSwatchWidth, kRowSwatchBottom - kRowSwatchTop)});
        x += std::max(kRowPitch, width + gap);
    }
    result.height = rowTop + kRowSwatchBottom + (firstText - kRowText) - top;
    return result;
}

}  // namespace

int PrintedLegendHeight(QPaintDevice* device, int pageLength, int pageWidth, int layout,
                        const std::vector<GraphLegendEntry>& entries)
{
    return LayOutPrintedLegend(device, 0, pageLength, pageWidth, layout, entries).height;
}

void PaintPrintedLegend(QPainter& painter, int mode, int top, int pageLength, int pageWidth, int layout,
                        const std::vector<GraphLegendEntry>& entries)
{
    if (mode != 0) return;
    QPaintDevice* device = painter.device();
    const PrintedLegendLayout placed = LayOutPrintedLegend(device, top, pageLength, pageWidth, layout, entries);
    const QFont titleFont = PrintedLegendFont(0.02, pageWidth), entryFont = PrintedLegendFont(0.015, pageWidth);
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    painter.drawText(placed.x0, top + QFontMetrics(titleFont, device).ascent(), QStringLiteral("Legend"));
    painter.setFont(entryFont);
    const int ascent = QFontMetrics(entryFont, device).ascent();
    for (std::size_t n = 0; n < placed.items.size(); ++n) {
        const PrintedLegendItem& item = placed.items[n];
        painter.drawText(item.text.x(), item.text.y() + ascent, QString::fromStdString(entries[n].text));
        painter.fillRect(item.swatch, ToQColor(entries[n].color));
    }
    painter.restore();
}

}  // namespace sonara4
