/*
 * Turns a finished ChartDrawing into pixels through one routine, PaintChartDrawing; the clipboard
 * and print functions compute their own layout and hand it on to that routine. Paint order is
 * stacking order: background, frame, grid, bars and then texts, each over what came before. Shapes
 * are filled rectangles rather than pen strokes, so their thickness follows the line unit exactly.
 * The painter's state is saved and restored around the drawing, so a caller gets its pen, font and
 * clip back unchanged.
 */
#include "report_graph/qt/chart_painter.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <vector>

namespace sonara4 {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kUnderRangeFill(225, 225, 225);
const QColor kUnderRangeLine(110, 110, 110);

// A font whose character cell (ascent + descent) is at most the given height, as the chart's
// label rectangles are sized for cell heights.
QFont FontOfCellHeight(const ChartFont& wanted, QPaintDevice* device)
{
    QFont font(wanted.face);
    font.setStyleHint(wanted.face.contains(QStringLiteral("Times")) ? QFont::Serif : QFont::SansSerif);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(wanted.weight, 100, 900)));
    int size = std::max(wanted.height, 1);
    // The pixel size is the em size, and ascent plus descent usually comes out taller, so the
    // search starts at the wanted height and steps down. It stops at 4 pixels even if the cell is
    // still too tall.
    font.setPixelSize(size);
    while (size > 4 && QFontMetrics(font, device).height() > wanted.height) font.setPixelSize(--size);
    return font;
}

// The font made smaller, down to 6 pixels, until the text is at most `width` wide.
QFont FontOfWidth(QFont font, const QString& text, int width, QPaintDevice* device)
{
    // Relies on a font set in pixels, as FontOfCellHeight returns: pixelSize() is -1 for a font
    // set in points, and the loop would then never shrink it. A font already at 6 pixels or less
    // comes back unchanged.
    int size = font.pixelSize();
    while (size > 6 && QFontMetrics(font, device).horizontalAdvance(text) > width) font.setPixelSize(--size);
    return font;
}

QColor Blend(const QColor& from, const QColor& to, int step, int steps)
{
    // Multiplying before dividing keeps the fraction: from 255 to 55 at step 1 of 4 gives 255 -
    // 200 / 4 = 205. Steps run from 0 to steps - 1, so the last strip stops one step short of
    // `to`; `steps` must not be 0.
    const auto channel = [&](int a, int b) { return a + (b - a) * step / steps; };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

// A horizontal gradient over [x, x + width) as vertical strips of width / 128 (at least 1).
void PaintGradient(QPainter& painter, int x, int width, int top, int height, const QColor& from, const QColor& to)
{
    if (width <= 0) return;
    const int strip = std::max(width / 128, 1);
    // Rounded up so that a remainder gets its own, narrower strip: a width of 301 gives strips of
    // 2 and 151 steps, the last one cut to 1 pixel by the min below.
    const int steps = (width + strip - 1) / strip;
    for (int i = 0; i < steps; ++i) {
        const int left = x + i * strip;
        painter.fillRect(QRect(left, top, std::min(strip, x + width - left), height), Blend(from, to, i, steps));
    }
}

// An outline `thickness` wide inside the rectangle.
void PaintOutline(QPainter& painter, const QRect& r, int thickness, const QColor& color)
{
    // Capped so that a rectangle thinner than the outline is filled completely instead of being
    // overrun.
    const int tx = std::min(thickness, r.width()), ty = std::min(thickness, r.height());
    painter.fillRect(QRect(r.left(), r.top(), r.width(), ty), color);
    painter.fillRect(QRect(r.left(), r.top() + r.height() - ty, r.width(), ty), color);
    painter.fillRect(QRect(r.left(), r.top(), tx, r.height()), color);
    painter.fillRect(QRect(r.left() + r.width() - tx, r.top(), tx, r.height()), color);
}

}  // namespace

void PaintChartBar(QPainter& painter, const QRect& rect, const QColor& color, int lineUnit)
{
    const int least = 2 * std::max(lineUnit, 1);
    // An empty height grows upward from the given top, so the bar stands on that line: top 100
    // with a line unit of 1 fills rows 98 and 99. An empty width grows to the right.
    QRect r = rect;
    if (r.width() <= 0) r.setWidth(least);
    if (r.height() <= 0) r = QRect(r.left(), r.top() - least, r.width(), least);
    // The right part takes the rounding remainder, so no column is left unpainted: a width of 10
    // splits into 3 and 7. At a width of 2 the left part is empty, and the outline, painted last,
    // covers the whole bar in its colour.
    const int third = r.width() / 3;
    PaintGradient(painter, r.left(), third, r.top(), r.height(), color, kWhite);
    PaintGradient(painter, r.left() + third, r.width() - third, r.top(), r.height(), kWhite, color);
    PaintOutline(painter, r, least, color);
}

void PaintUnderRangeBar(QPainter& painter, const QRect& rect, int lineUnit)
{
    const int least = 2 * std::max(lineUnit, 1);
    const QRect r(rect.left(), rect.top(), std::max(rect.width(), least), std::max(rect.height(), least));
    // The solid fill has to come first, because a pattern brush paints only its hatch lines and
    // would leave the grid showing between them.
    painter.fillRect(r, kUnderRangeFill);
    painter.fillRect(r, QBrush(kUnderRangeLine, Qt::BDiagPattern));
    PaintOutline(painter, r, std::max(lineUnit, 1), kUnderRangeLine);
}

void PaintEtchedLine(QPainter& painter, int x1, int x2, int y, int lineUnit, const DrawingInk& ink)
{
    // The line takes four rows of u, one above y and three from y down: y = 50 with u = 2 covers
    // 48 to 55.
    const int u = std::max(lineUnit, 1), width = x2 - x1;
    if (width <= 0) return;
    painter.fillRect(QRect(x1, y - u, width, u), ink.grid);
    painter.fillRect(QRect(x1, y, width, u), ink.etchHighlight);
    painter.fillRect(QRect(x1, y + u, width, u), ink.grid);
    painter.fillRect(QRect(x1, y + 2 * u, width, u), ink.etchShadow);
}

std::vector<QRect> PaintChartDrawing(QPainter& painter, const ChartDrawing& drawing, const DrawingInk& ink)
{
    painter.save();
    if (!drawing.background.isEmpty()) painter.fillRect(drawing.background, ink.plotPaper);
    if (drawing.frame && !drawing.frame->isEmpty()) {
        painter.fillRect(*drawing.frame, ink.plotPaper);
        PaintOutline(painter, *drawing.frame, drawing.lineUnit, ink.ink);
    }
    for (const int y : drawing.gridLevels)
        PaintEtchedLine(painter, drawing.gridLeft, drawing.gridRight, y, drawing.lineUnit, ink);
    for (const ChartBar& bar : drawing.bars) {
        if (bar.underRange)
            PaintUnderRangeBar(painter, bar.rect, drawing.lineUnit);
        else
            PaintChartBar(painter, bar.rect, bar.color, drawing.lineUnit);
    }

    // Kept in the same order as drawing.fonts, so that a text's font index serves for both lists;
    // that index must be within the list. Each font is fitted once here, and only texts with a
    // fitWidth are measured again.
    std::vector<QFont> fonts;
    for (const ChartFont& wanted : drawing.fonts) fonts.push_back(FontOfCellHeight(wanted, painter.device()));
    painter.setPen(ink.ink);
    painter.setBackgroundMode(Qt::TransparentMode);
    std::vector<QRect> drawn;
    for (const ChartText& text : drawing.texts) {
        // An empty text leaves no box, so the returned list can be shorter than drawing.texts and
        // its indices need not match.
        if (text.text.isEmpty()) continue;
        const QFont& font = fonts[static_cast<std::size_t>(text.font)];
        painter.setFont(text.fitWidth > 0 ? FontOfWidth(font, text.text, text.fitWidth, painter.device()) : font);
        QRect box;
        painter.drawText(text.rect, text.align | Qt::TextDontClip, text.text, &box);
        drawn.push_back(box);
    }
    painter.restore();
    return drawn;
}

void DrawChartToRect(QPainter& painter, const ChartModel& chart, const QRect& rect)
{
    painter.save();
    // Texts are drawn with Qt::TextDontClip and could run past the rectangle; this clip stops
    // them, while keeping any narrower clip the caller has set.
    painter.setClipRect(rect, Qt::IntersectClip);
    PaintChartDrawing(painter, CopyChartDrawing(chart, rect));
    painter.restore();
}

QImage ChartClipboardPicture(const ChartModel& chart, QSize windowSize, int copyScale)
{
    QImage image(std::max(windowSize.width(), 0), std::max(windowSize.height(), 0), QImage::Format_RGB32);
    // A window without width or height gives a null image, which a QPainter cannot draw on.
    if (image.isNull()) return image;
    // A new QImage has undefined pixels, and a chart without bars draws nothing over them.
    image.fill(kWhite);
    // The scale is set on a copy, so the caller's model keeps its own.
    ChartModel scaled = chart;
    scaled.copyScale = copyScale;
    QPainter painter(&image);
    DrawChartToRect(painter, scaled, image.rect());
    return image;
}

void PrintChart(QPainter& painter, const ChartModel& chart, int pageHeight, int pageWidth, const std::string& title)
{
    PaintChartDrawing(painter, PrintChartDrawing(chart, pageHeight, pageWidth, title));
}

}  // namespace sonara4
