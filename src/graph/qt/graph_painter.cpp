/*
 * Draws a graph window (plot, grid, lines and the two rulers) into whatever device the QPainter is
 * open on. PaintGraphWindow sizes the rulers from the device's pixels per inch, paints the plot
 * first and then the rulers over its left and top border. PaintPlot lays the background, then the
 * lines, then the grid on top of them. Lines, grid and rulers each build their own scale, so they
 * line up as long as they get the same edges and the same AxisRanges. PaintSegments leaves its pen
 * set on the painter, so callers that care save and restore around it.
 */
#include "graph/qt/graph_painter.h"
#include "graph/qt/stamped_lines.h"

#include <algorithm>

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPaintDevice>

#include "graph/graph_wnd.h"
#include "graph/linear_scale.h"
#include "graph/round_ticks.h"
#include "graph/ruler_layout.h"

namespace sonara4 {

namespace {

constexpr char kLabelSample[] = "9.99 ";

// A null device, or one that reports no resolution, counts as 96 pixels per inch.
double DpiX(QPaintDevice* d) { return d != nullptr && d->logicalDpiX() > 0 ? d->logicalDpiX() : 96.0; }
double DpiY(QPaintDevice* d) { return d != nullptr && d->logicalDpiY() > 0 ? d->logicalDpiY() : 96.0; }

QFont RulerFontOfHeight(int height, QPaintDevice* device)
{
    QFont font(QStringLiteral("Serif"));
    font.setStyleHint(QFont::Serif);
    // QFont refuses a pixel size of 0 or less, so a zero or negative height starts at 1.
    int size = std::max(height, 1);
    font.setPixelSize(size);
    // The character cell (ascent + descent) must fit the height, as the ruler is sized for it.
    while (size > 4 && QFontMetrics(font, device).height() > height) font.setPixelSize(--size);
    return font;
}

QPen CosmeticPen(const QColor& color, Qt::PenStyle style = Qt::SolidLine)
{
    // Width 0 and cosmetic: the line stays one device pixel wide whatever transform the painter
    // has.
    QPen pen(color, 0, style);
    pen.setCosmetic(true);
    return pen;
}

LinearScale XScaleFor(const QRect& r, const AxisRanges& ranges)
{
    // The scale ends at left + width, one pixel past r.right(). With left 40 and width 200, xTo
    // falls on pixel 240 while the last column of r is 239.
    return LinearScale(r.left(), r.left() + r.width(), ranges.xFrom, ranges.xTo);
}

LinearScale YScaleFor(const QRect& r, const AxisRanges& ranges)
{
    // The pixel ends are swapped because pixel y grows downwards: yFrom lies at the bottom edge
    // and yTo at the top.
    return LinearScale(r.top() + r.height(), r.top(), ranges.yFrom, ranges.yTo);
}

int LabelSampleWidth(const QFont& font, QPaintDevice* device)
{
    // The advance includes the sample's trailing space, so the width has a gap to the next label
    // in it.
    return QFontMetrics(font, device).horizontalAdvance(QString::fromLatin1(kLabelSample));
}

void PaintGrid(QPainter& painter, const QRect& r, const CGraphWnd& graphs, const DrawingInk& ink)
{
    QPaintDevice* device = painter.device();
    // The tick counts come from the same functions and font as the rulers' labels; a change to one
    // side alone would let the grid lines drift away from the ruler's ticks.
    const AxisRanges& ranges = graphs.Ranges();
    painter.save();
    painter.setPen(CosmeticPen(ink.grid, Qt::DotLine));
    painter.setBackgroundMode(Qt::TransparentMode);
    const LinearScale xs = XScaleFor(r, ranges);
    // The vertical lines fall on the horizontal ruler's ticks: round ticks where the ruler
    // has them, the 1-2-5 ticks otherwise.
    const XAxisLabels& labels = graphs.GetXAxisLabels();
    std::vector<double> xTicks;
    if (labels.kind == XLabelKind::Scaled) {
        xTicks = xs.MakeTicks(PlotHorizontalLabelCount(device, r.width())).values;
    } else {
        // Round ticks are chosen with the help of a text measure, so the labels have to be
        // measured in the font the ruler draws them in.
        const QFontMetrics metrics(RulerFont(device), device);
        xTicks = MakeRoundTicks(labels, graphs.GetAxisFormat(1).m_strUnit, ranges.xFrom, ranges.xTo, r.width(),
                                [&](const std::string& t) { return metrics.horizontalAdvance(QString::fromStdString(t)); })
                     .values;
    }
    StampedLines lines(painter);
    for (const double v : xTicks) {
        const int x = xs.ToPixelInt(v);
        lines.Draw(x, r.top() + r.height(), x, r.top());
    }
    const LinearScale ys = YScaleFor(r, ranges);
    for (const double v : ys.MakeTicks(PlotVerticalLabelCount(device, r.height())).values) {
        const int y = ys.ToPixelInt(v);
        lines.Draw(r.left() + r.width(), y, r.left(), y);
    }
    painter.restore();
}

void PaintRulerDrawing(QPainter& painter, const RulerDrawing& d, const QFont& font, bool rotated, const QColor& ink)
{
    // The pen, font and background mode stay changed on return; both ruler functions call this
    // between save and restore.
    painter.setPen(CosmeticPen(ink));
    for (const RulerLine& l : d.lines) painter.drawLine(l.x1, l.y1, l.x2, l.y2);
    painter.setFont(font);
    painter.setBackgroundMode(Qt::TransparentMode);
    const auto drawText = [&](const RulerText& t) {
        const QString text = QString::fromStdString(t.text);
        if (!rotated) {
            painter.drawText(t.x, t.y, text);
            return;
        }
        // Reads upwards from (x, y), the lower end of its baseline.
        painter.save();
        // Moving the origin before rotating turns the text about its own start. In the other order
        // the offset would be rotated too and the text would land elsewhere.
        painter.translate(t.x, t.y);
        painter.rotate(-90.0);
        painter.drawText(0, 0, text);
        painter.restore();
    };
    for (const RulerText& t : d.labels) drawText(t);
    if (d.hasCaption) drawText(d.caption);
}

// Measures a text as the painter draws it: its advance, and its glyphs above and below the
// baseline (a glyph reaching past its advance widens the text to its ink).
TextExtentFn MeasureIn(const QFontMetrics& metrics)
{
    // The returned function keeps a reference to metrics, so it must not outlive them; both rulers
    // use it while their local metrics still exist. The ink rectangle is relative to the baseline:
    // top -9 and height 11 give 9 above and 2 below.
    return [&metrics](const std::string& t) {
        const QString text = QString::fromStdString(t);
        if (text.isEmpty()) return TextExtent{};
        const QRect ink = metrics.tightBoundingRect(text);
        return TextExtent{std::max(metrics.horizontalAdvance(text), ink.left() + ink.width()), std::max(-ink.top(), 0),
                          std::max(ink.top() + ink.height(), 0)};
    };
}

// The layout input of a ruler filling r on a device of that many pixels per inch.
RulerGeometry GeometryFor(const QRect& r, double from, double to, const std::string& caption, double dpi,
                          int charHeight)
{
    // Right and bottom are passed as one past the last pixel, the same convention as the plot's
    // scales.
    return RulerGeometryAt(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), from, to, caption,
                           RulerMetrics(dpi), charHeight);
}

}  // namespace

// Both rulers share this font, so its height follows the vertical resolution even on a device
// whose two resolutions differ.
QFont RulerFont(QPaintDevice* device) { return RulerFontOfHeight(RulerMetrics(DpiY(device)).fontHeight, device); }

int PlotHorizontalLabelCount(QPaintDevice* device, int plotWidth)
{
    // The thickness of the horizontal ruler is a height, hence the vertical resolution;
    // PlotVerticalLabelCount takes the horizontal one for the same reason. PaintGraphWindow pairs
    // them likewise.
    const RulerMetrics m(DpiY(device));
    return HorizontalLabelCount(plotWidth, m.thickness, LabelSampleWidth(RulerFont(device), device));
}

int PlotVerticalLabelCount(QPaintDevice* device, int plotHeight)
{
    const RulerMetrics m(DpiX(device));
    return VerticalLabelCount(plotHeight, m.thickness, LabelSampleWidth(RulerFont(device), device));
}

void PaintSegments(QPainter& painter, const std::vector<PixelSegment>& segments, const QColor& color)
{
    if (segments.empty()) return;
    painter.setPen(CosmeticPen(color));
    // Separate lines rather than a polyline: a polyline leaves out the last pixel of every
    // segment, which loses the tip of a spike where the line turns back.
    static_assert(sizeof(PixelSegment) == sizeof(QLine));
    // Each PixelSegment is read as a QLine, so its members must stay in QLine's order: start x,
    // start y, end x, end y.
    painter.drawLines(reinterpret_cast<const QLine*>(segments.data()), static_cast<int>(segments.size()));
}

void PaintPointMark(QPainter& painter, int x, int y, int k, const QColor& color)
{
    // With k = 2 and x = 10 the square covers columns 8 to 12.
    painter.fillRect(QRect(x - k, y - k, 2 * k + 1, 2 * k + 1), color);
}

namespace {

// A short block at the very start or end of the fitted range would show half its marks, cut
// by the plot's edge (the first view of blocks hours apart puts one on each edge): a mark of
// a level inside the plot is moved in until it is whole. Levels outside stay clipped.
int MarkInsidePlot(int x, const QRect& r, int k)
{
    // std::clamp needs its lower bound not above the upper one. With k = 2 a plot 5 pixels wide
    // leaves exactly one position, and a narrower one leaves none, so there the mark stays put.
    if (x < r.left() || x > r.right() || r.width() <= 2 * k) return x;
    // With left 100, width 50 and k = 2, a mark at 100 moves to 102 and one at 149 moves to 147.
    return std::clamp(x, r.left() + k, r.right() - k);
}

}  // namespace

void PaintGraphLines(QPainter& painter, const QRect& r, const CGraphWnd& graphs, PolylineMode mode,
                     const DrawingInk& ink)
{
    // An empty rectangle draws nothing and leaves the painter untouched.
    if (r.isEmpty()) return;
    painter.save();
    painter.setClipRect(r);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const LinearScale xs = XScaleFor(r, graphs.Ranges());
    const LinearScale ys = YScaleFor(r, graphs.Ranges());
    const bool marks = (graphs.GetGraphFlags() & GF_POINTMARKS) != 0;
    const int k = PointMarkHalfSize(DpiY(painter.device()));
    // One pixel beyond each end of the x scale, which itself ends at left + width.
    const int clipLeft = r.left() - 1, clipRight = r.left() + r.width() + 1;
    PixelPolyline polyline;
    std::vector<PixelSegment> segments;
    int slot = -1;
    for (const CGraphProps* g = graphs.GetFirstGraph(slot); g != nullptr; g = graphs.GetNextGraph(slot)) {
        if (!g->m_bVisible || g->GetPointCount() == 0) continue;
        bool exact = mode == PolylineMode::Exact;
        if (mode == PolylineMode::Auto) {
            const PointRange shown = VisiblePointRange(g->Points(), g->IsSorted(), xs, clipLeft, clipRight);
            // Auto stays exact up to four shown points per pixel column: a plot 800 pixels wide
            // draws up to 3200 points one by one. Points outside the view don't count, so zooming
            // in can switch a dense graph to exact.
            exact = shown.last - shown.first <= static_cast<std::size_t>(4 * std::max(r.width(), 1));
        }
        if (exact) {
            // The exact path converts the whole graph, not just the shown points; the clip
            // rectangle cuts off the rest.
            BuildExactPolyline(g->Points(), g->Breaks(), xs, ys, polyline);
            SegmentsOfPolyline(polyline, segments);
        }
        const QColor color = ink.Series(g->m_color, g->m_bColorChosen);
        PaintSegments(painter, exact ? segments : g->m_drawnSegments.Segments(*g, xs, ys, clipLeft, clipRight), color);
        // With the flag set, each vertex gets its mark. Without it, marks go just to the vertices
        // of pieces narrower than a mark, which could hardly be seen as a line. The aggregated
        // path draws none.
        if (exact && marks)
            for (const PixelPoint& p : polyline.vertices) PaintPointMark(painter, p.x, p.y, k, color);
        else if (exact)
            for (const PixelPoint& p : NarrowPieceVertices(polyline, 2 * k + 1))
                PaintPointMark(painter, MarkInsidePlot(p.x, r, k), p.y, k, color);
    }
    painter.restore();
}

void PaintPlot(QPainter& painter, const QRect& r, const CGraphWnd& graphs, PolylineMode mode, const DrawingInk& ink)
{
    painter.save();
    painter.setPen(CosmeticPen(ink.ink));
    painter.setBrush(ink.plotPaper);
    // QPainter draws a rectangle's outline one pixel further right and down than its size, so
    // width + 1 from left - 1 puts the right edge on left + width, just outside r.
    painter.drawRect(QRect(r.left() - 1, r.top() - 1, r.width() + 1, r.height() + 1));
    painter.restore();
    PaintGraphLines(painter, r, graphs, mode, ink);
    if (graphs.GetGraphFlags() & GF_GRID) PaintGrid(painter, r, graphs, ink);
}

RulerDrawing PaintHorizontalRuler(QPainter& painter, const QRect& r, double from, double to,
                                  const std::string& caption, const XAxisLabels& labels, const DrawingInk& ink)
{
    QPaintDevice* device = painter.device();
    const QFont font = RulerFont(device);
    const QFontMetrics metrics(font, device);
    RulerGeometry g = GeometryFor(r, from, to, caption, DpiY(device), metrics.height());
    // GeometryFor doesn't take the labels, so they must be set before the layout runs.
    g.xLabels = labels;
    painter.save();
    painter.fillRect(r, ink.rulerPaper);
    RulerDrawing d = LayoutHorizontalRuler(g, MeasureIn(metrics));
    PaintRulerDrawing(painter, d, font, false, ink.ink);
    painter.restore();
    return d;
}

RulerDrawing PaintVerticalRuler(QPainter& painter, const QRect& r, double from, double to, const std::string& caption,
                                const DrawingInk& ink)
{
    QPaintDevice* device = painter.device();
    const QFont font = RulerFont(device);
    const QFontMetrics metrics(font, device);
    // This ruler's thickness is a width, hence the horizontal resolution.
    const RulerGeometry g = GeometryFor(r, from, to, caption, DpiX(device), metrics.height());
    painter.save();
    painter.fillRect(r, ink.rulerPaper);
    RulerDrawing d = LayoutVerticalRuler(g, MeasureIn(metrics));
    PaintRulerDrawing(painter, d, font, true, ink.ink);
    painter.restore();
    return d;
}

GraphRulerDrawings PaintGraphWindow(QPainter& painter, const QRect& r, const CGraphWnd& graphs)
{
    QPaintDevice* device = painter.device();
    const int v = RulerMetrics(DpiX(device)).thickness;
    const int h = RulerMetrics(DpiY(device)).thickness;
    const AxisRanges& ranges = graphs.Ranges();
    // With rulers 40 wide and 30 high, a 400 x 300 window leaves a 360 x 270 plot at (40, 30).
    PaintPlot(painter, QRect(r.left() + v, r.top() + h, r.width() - v, r.height() - h), graphs);
    GraphRulerDrawings drawn;
    drawn.vertical = PaintVerticalRuler(painter, QRect(r.left(), r.top(), v, r.height()), ranges.yFrom, ranges.yTo,
                                        graphs.GetAxisFormat(0).m_strUnit);
    // Both rulers cover the top left corner. The horizontal one is painted last, so its background
    // is what remains there. Axis 0 is the vertical one, axis 1 the horizontal one.
    drawn.horizontal = PaintHorizontalRuler(painter, QRect(r.left(), r.top(), r.width(), h), ranges.xFrom, ranges.xTo,
                                            graphs.GetAxisFormat(1).m_strUnit, graphs.GetXAxisLabels());
    return drawn;
}

}  // namespace sonara4
