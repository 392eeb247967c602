/*
 * Shows the plot of a CGraphWnd as a widget and turns mouse, keyboard and menu input into new axis
 * ranges or flags on it. Refresh draws the plot into a back buffer, and m_bValid tells whether
 * that buffer still matches the graphs; changes arrive through OnGraphNotify, which redraws or
 * just marks the buffer stale. paintEvent copies the buffer and lays the period bands and the zoom
 * band over it, so moving those needs no new plot. A left press chooses one gesture (period, pan,
 * new band, move or resize), mouse moves carry it on and the release ends it.
 */
#include "graph/qt/graph_panel.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <cmath>

#include "graph/graph_commands.h"
#include "graph/graph_wnd.h"
#include "graph/qt/graph_painter.h"
#include "graph/qt/graph_ruler.h"
#include "graph/ruler_layout.h"
#include "graph/view_ranges.h"

namespace sonara4 {

namespace {

// The same value sizes the squares drawn at the corners and the margin around the band in which it
// can still be dragged.
constexpr int kHandle = 4;  // pixels around a corner of the zoom band that resize it

QAction* AddCommand(QMenu& menu, const QString& text, int command, bool checkable, bool checked, bool enabled = true)
{
    QAction* action = menu.addAction(text);
    // The command number travels in the action's data; no handler is connected here. OnMenuCommand
    // understands these numbers.
    action->setData(command);
    action->setCheckable(checkable);
    action->setChecked(checked);
    action->setEnabled(enabled);
    return action;
}

}  // namespace

CGraphPanel::CGraphPanel(CGraphWnd& graphs, FVRuler* vRuler, FHRuler* hRuler, QWidget* parent)
    : QWidget(parent), m_graphs(graphs), m_pVRuler(vRuler), m_pHRuler(hRuler)
{
    // Qt doesn't clear the background for an opaque widget, so paintEvent has to cover the whole
    // area it is asked for, with the buffer or with the paper colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive just while a button is held, and the readout and the cursor
    // over the band would not follow the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_graphs.AddObserver(this, GraphObserverRole::Plot);
    // Notifications tell of later changes, so the rulers get the present ranges and titles here.
    UpdateRulers(false);
    UpdateRulerTitle(0, false);
    UpdateRulerTitle(1, false);
}

// The observer entry points at this panel, so it must go before the panel does; the CGraphWnd has
// to outlive the panel.
CGraphPanel::~CGraphPanel() { m_graphs.RemoveObserver(this); }

LinearScale CGraphPanel::XScale() const
{
    const AxisRanges& r = m_graphs.Ranges();
    // From 0 to width(), the same ends PaintPlot uses for rect(), so a pointer position converts
    // to the value drawn under it.
    return LinearScale(0, width(), r.xFrom, r.xTo);
}

LinearScale CGraphPanel::YScale() const
{
    const AxisRanges& r = m_graphs.Ranges();
    return LinearScale(height(), 0, r.yFrom, r.yTo);
}

QRect CGraphPanel::TrackerRect() const
{
    // A QRect built from two points includes both, so right() and bottom() give back the tracker's
    // own values: a band from 5 to 50 is 46 pixels wide.
    return QRect(QPoint(m_tracker.left, m_tracker.top), QPoint(m_tracker.right, m_tracker.bottom));
}

int CGraphPanel::MarkHalfSize() const { return PointMarkHalfSize(logicalDpiY()); }

void CGraphPanel::CreateBackBuffer()
{
    // A new image has undefined contents, so the buffer is stale until Refresh draws it. A widget
    // without area gets a null image, which the other methods test for.
    m_bValid = false;
    if (width() <= 0 || height() <= 0) {
        m_backBuffer = QImage();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels but painted in widget coordinates: a 300 x 200 widget at
    // ratio 1.5 gets 450 x 300 pixels, and the ratio set on the image scales the painter to match.
    m_backBuffer = QImage(QSize(width(), height()) * ratio, QImage::Format_RGB32);
    m_backBuffer.setDevicePixelRatio(ratio);
}

void CGraphPanel::Refresh()
{
    if (m_backBuffer.isNull()) CreateBackBuffer();
    // Still null means the widget has no area; m_bValid stays false, so a later paint tries again.
    if (m_backBuffer.isNull()) return;
    QPainter painter(&m_backBuffer);
    PaintPlot(painter, rect(), m_graphs, PolylineMode::Auto, ScreenInk(palette()));
    m_bValid = true;
    // Counts full redraws of the plot; the short way in DrawPointAdded doesn't add to it.
    ++m_nRenderCount;
    update();
}

void CGraphPanel::UpdateRulers(bool redraw)
{
    const AxisRanges& r = m_graphs.Ranges();
    if (m_pVRuler) m_pVRuler->SetRange(r.yFrom, r.yTo, redraw);
    if (m_pHRuler) {
        m_pHRuler->SetRange(r.xFrom, r.xTo, redraw);
        m_pHRuler->SetLabels(m_graphs.GetXAxisLabels());
    }
}

void CGraphPanel::UpdateRulerTitle(int axis, bool redraw)
{
    const GraphAxisFormat& format = m_graphs.GetAxisFormat(axis);
    // Axis 1 is the horizontal ruler, and any other number means the vertical one. Either ruler
    // may be null.
    FRuler* ruler = axis == 1 ? static_cast<FRuler*>(m_pHRuler) : static_cast<FRuler*>(m_pVRuler);
    if (ruler == nullptr) return;
    // The ruler gets the bare unit and a longer form: title "Level" with unit "dB" gives "Level,
    // dB".
    ruler->SetTitle(format.m_strUnit, format.m_strTitle + ", " + format.m_strUnit);
    if (redraw) ruler->update();
}

void CGraphPanel::ToggleFlags(int bits, bool redraw)
{
    const int flags = m_graphs.GetGraphFlags();
    // Several bits are cleared together when all of them are set; otherwise the absent ones are
    // added. Flags 01 with bits 11 become 11, and the next call gives 00.
    m_graphs.SetGraphFlags((flags & bits) == bits ? flags & ~bits : flags | bits, redraw);
}

void CGraphPanel::ApplyZoom()
{
    if (!m_bZoomRectActive) return;
    // Cleared before the range changes, so a repaint caused by the change no longer shows the
    // band.
    m_bZoomRectActive = false;
    // The band is in pixels of the present view, so it must be converted before SetAxisRange moves
    // the scales.
    const AxisRanges r =
        ZoomToPixelRect(XScale(), YScale(), m_tracker.left, m_tracker.top, m_tracker.right, m_tracker.bottom);
    m_graphs.SetAxisRange(r.xFrom, r.xTo, r.yFrom, r.yTo, true);
}

void CGraphPanel::Fit(int mode) { m_graphs.Fit(mode); }

void CGraphPanel::CancelZoomRect() { CancelBand(); }

void CGraphPanel::OnGraphNotify(const GraphNotify& n)
{
    switch (n.code) {
    case GN_POINTADDED:
        DrawPointAdded(n);
        break;
    case GN_POINTREMOVED:
    case GN_POINTCHANGED:
    case GN_GRAPHREMOVED:
    case GN_GRAPHCLEARED:
        // Without redraw the buffer is just marked stale, and the next paint event draws it once
        // however many changes came before.
        if (n.redraw)
            Refresh();
        else
            m_bValid = false;
        break;
    case GN_SETTINGS:
        UpdateRulers(n.redraw);
        if (n.redraw)
            Refresh();
        else
            m_bValid = false;
        break;
    case GN_AXISCHANGED:
        UpdateRulerTitle(n.axis, n.redraw);
        break;
    case GN_REDRAW:
        // The two bits are tested separately, so one notification can ask for the plot, the rulers
        // or both.
        if (n.bits & GRAPH_REDRAW_PLOT) Refresh();
        if (n.bits & GRAPH_REDRAW_RULERS) {
            UpdateRulers(true);
            UpdateRulerTitle(0, true);
            UpdateRulerTitle(1, true);
        }
        break;
    default:
        break;
    }
}

void CGraphPanel::DrawPointAdded(const GraphNotify& n)
{
    const CGraphProps* graph = m_graphs.GetGraph(n.slot);
    if (graph == nullptr || !graph->m_bVisible) return;
    // Wider ranges move what is already drawn, so adding to the old picture won't do: the rulers
    // and the whole plot follow.
    if (n.rangesWidened) {
        UpdateRulers(n.redraw);
        if (n.redraw)
            Refresh();
        else
            m_bValid = false;
        return;
    }
    if (!n.redraw || m_backBuffer.isNull()) {
        m_bValid = false;
        return;
    }
    const int count = graph->GetPointCount();
    const int last = count - 1;
    // The short way needs a valid buffer and a point at either end of the graph. A point in the
    // middle would replace a line that is already drawn, and the buffer can't take that line back.
    if (!m_bValid || (n.position != 0 && n.position != last)) {
        Refresh();
        return;
    }
    // Scales, colour and mark size are worked out as for the full plot, so the added piece blends
    // in with what Refresh drew.
    const LinearScale xs = XScale(), ys = YScale();
    const GraphPoint& p = graph->Points()[static_cast<std::size_t>(n.position)];
    const PixelPoint at{xs.ToPixelInt(p.x), ys.ToPixelInt(p.y)};
    const int k = MarkHalfSize();
    const bool marks = (m_graphs.GetGraphFlags() & GF_POINTMARKS) != 0;
    const QColor color = ScreenInk(palette()).Series(graph->m_color, graph->m_bColorChosen);
    QPainter painter(&m_backBuffer);
    painter.setClipRect(rect());
    QRect changed(QPoint(at.x, at.y), QPoint(at.x, at.y));
    if (count >= 2) {
        // The first point joins the one after it, any other the one before it. A break is asked
        // for at the later of the two: a point added at 7 checks the cut before 7, one added at 0
        // checks the cut before 1.
        const int other = n.position == 0 ? 1 : n.position - 1;
        const GraphPoint& q = graph->Points()[static_cast<std::size_t>(other)];
        const PixelPoint neighbour{xs.ToPixelInt(q.x), ys.ToPixelInt(q.y)};
        // The line to the neighbour, or across a break the two dots at its ends.
        if (graph->IsCutBefore(std::max(n.position, other)))
            PaintSegments(painter, {{at.x, at.y, at.x, at.y}, {neighbour.x, neighbour.y, neighbour.x, neighbour.y}},
                          color);
        else if (neighbour == at)
            return;
        else
            PaintSegments(painter, {PixelSegment{at.x, at.y, neighbour.x, neighbour.y}}, color);
        // Covers both ends whichever way the line runs, since the new point may lie above, below,
        // left or right of its neighbour.
        changed = QRect(QPoint(std::min(at.x, neighbour.x), std::min(at.y, neighbour.y)),
                        QPoint(std::max(at.x, neighbour.x), std::max(at.y, neighbour.y)));
    }
    if (marks) PaintPointMark(painter, at.x, at.y, k, color);
    else if (count < 2) return;
    // The margin takes in the marks, which reach k pixels past their centres, and 2 pixels more.
    update(changed.adjusted(-(k + 2), -(k + 2), k + 2, k + 2));
}

void CGraphPanel::paintEvent(QPaintEvent* event)
{
    if (event->rect().isEmpty()) return;
    // Redraws put off by notifications, a resize or a palette change are made up for here.
    if (!m_bValid) Refresh();
    QPainter painter(this);
    const DrawingInk ink = ScreenInk(palette());
    if (m_backBuffer.isNull()) {
        painter.fillRect(event->rect(), ink.plotPaper);
        return;
    }
    // The target is in widget coordinates, the source in image pixels. At ratio 1.5 the area (10,
    // 20) of 100 x 50 is read from (15, 30) with 150 x 75.
    painter.drawImage(event->rect(), m_backBuffer,
                      QRectF(QPointF(event->rect().topLeft()) * m_backBuffer.devicePixelRatio(),
                             QSizeF(event->rect().size()) * m_backBuffer.devicePixelRatio()));
    PaintPeriodBands(painter);
    if (m_bZoomRectActive || m_bBanding) {
        const QRect r = TrackerRect();
        QColor hatch = ink.ink;
        hatch.setAlpha(60);
        painter.setPen(QPen(ink.ink, 0, Qt::SolidLine));
        painter.setBrush(QBrush(hatch, Qt::BDiagPattern));
        painter.drawRect(r);
        // The corner squares appear once the band is finished, as it can't be resized while it is
        // being drawn.
        if (m_bZoomRectActive && !m_bBanding) {
            painter.setBrush(ink.ink);
            for (const QPoint& c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
                painter.drawRect(QRect(c - QPoint(kHandle / 2, kHandle / 2), QSize(kHandle, kHandle)));
        }
    }
}

void CGraphPanel::SetPeriodBands(std::vector<PeriodBand> bands)
{
    // Bands are painted over the buffer, so a repaint is enough and the plot stays as it is.
    m_periodBands = std::move(bands);
    update();
}

void CGraphPanel::TellPeriod(int x, bool done)
{
    const LinearScale scale = XScale();
    // Both ends are held inside the widget, so a drag past the edge stops at the edge's value. The
    // order is settled below: dragging from 300 back to 120 reports the same period as from 120 to
    // 300.
    const double a = scale.ToValue(std::clamp(m_periodStartX, 0, width()));
    const double b = scale.ToValue(std::clamp(x, 0, width()));
    m_choosePeriod(std::min(a, b), std::max(a, b), done);
}

void CGraphPanel::PaintPeriodBands(QPainter& painter) const
{
    // Bands are kept in axis values and converted at each paint, so they stay on their data when
    // the view is zoomed or panned.
    const LinearScale scale = XScale();
    for (const PeriodBand& band : m_periodBands) {
        // The ends may come in either order. They are cut one pixel outside the widget, so a cut
        // band's edge line falls out of sight and a far zoom doesn't hand huge coordinates to the
        // painter.
        const double left = std::max(-1.0, std::min(scale.ToPixel(band.xFrom), scale.ToPixel(band.xTo)));
        const double right = std::min(width() + 1.0, std::max(scale.ToPixel(band.xFrom), scale.ToPixel(band.xTo)));
        // A band wholly out of view ends up reversed: at width 400, pixels 450 to 500 give left
        // 450 and right 401.
        if (right < left) continue;
        // At least one pixel wide, so a very short period still shows.
        const QRectF r(left, -1.0, std::max(right - left, 1.0), height() + 2.0);
        if (band.hatched) {
            painter.fillRect(r, QColor(200, 60, 40, 40));
            painter.fillRect(r, QBrush(QColor(200, 60, 40, 150), Qt::FDiagPattern));
        } else {
            painter.fillRect(r, QColor(40, 110, 220, 55));
        }
        painter.setPen(QPen(band.hatched ? QColor(200, 60, 40) : QColor(40, 110, 220), 1));
        painter.drawLine(QPointF(r.left(), 0), QPointF(r.left(), height()));
        painter.drawLine(QPointF(r.right(), 0), QPointF(r.right(), height()));
    }
}

void CGraphPanel::resizeEvent(QResizeEvent*)
{
    // This leaves the buffer stale; the paint that follows the resize draws the plot at its new
    // size.
    CreateBackBuffer();
}

void CGraphPanel::changeEvent(QEvent* event)
{
    // The plot's colours follow the palette: a new palette or style draws the plot again.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        m_bValid = false;
        update();
    }
    QWidget::changeEvent(event);
}

void CGraphPanel::UpdateBandArea(const Band& before)
{
    const QRect old(QPoint(before.left, before.top), QPoint(before.right, before.bottom));
    // The old area has to be repainted as well, or the band would leave a trail. The margin covers
    // the corner squares.
    update(old.united(TrackerRect()).adjusted(-kHandle - 2, -kHandle - 2, kHandle + 2, kHandle + 2));
}

void CGraphPanel::SetBand(const QPoint& a, const QPoint& b)
{
    const Band before = m_tracker;
    // Sorted corners keep left <= right and top <= bottom for a drag in any direction.
    m_tracker = {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
    UpdateBandArea(before);
}

void CGraphPanel::CancelBand()
{
    m_bBanding = false;
    m_bZoomRectActive = false;
    // Drops a running move or resize too, so later mouse moves no longer change the band. The axis
    // ranges are untouched.
    m_track = Track::None;
    update();
}

void CGraphPanel::PanBy(const QPoint& from, const QPoint& to)
{
    const LinearScale xs = XScale(), ys = YScale();
    // The shift is the value under the old position minus the one under the new. On a 500 pixel
    // plot from 0 to 10, dragging from 100 to 150 gives 2 - 3 = -1.
    const double dx = xs.ToValue(from.x()) - xs.ToValue(to.x());
    const double dy = ys.ToValue(from.y()) - ys.ToValue(to.y());
    // Holding still sets no range, so a modified click without movement changes nothing.
    if (dx == 0.0 && dy == 0.0) return;
    const AxisRanges r = PanRanges(m_graphs.Ranges(), dx, dy);
    m_graphs.SetAxisRange(r.xFrom, r.xTo, r.yFrom, r.yTo, true);
}

void CGraphPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QPoint pos = event->position().toPoint();
    // The order of these tests decides the gesture: Shift chooses a period if a receiver for it is
    // set and pans otherwise, while Ctrl alone pans in both cases.
    if (m_choosePeriod && (event->modifiers() & Qt::ShiftModifier)) {
        m_bChoosingPeriod = true;
        m_periodStartX = pos.x();
        // Reports an empty period at the press, before any movement.
        TellPeriod(pos.x(), false);
        return;
    }
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
        m_bPanning = true;
        m_panPrevious = m_panCurrent = pos;
        return;
    }
    if (!m_bZoomRectActive) {
        m_bBanding = true;
        m_bandStart = m_bandEnd = pos;
        SetBand(pos, pos);
        return;
    }
    const QRect r = TrackerRect();
    // Both coordinates must be within kHandle of a corner; being near one side alone counts as a
    // move.
    const bool nearCorner = (std::abs(pos.x() - r.right()) <= kHandle || std::abs(pos.x() - r.left()) <= kHandle) &&
                            (std::abs(pos.y() - r.bottom()) <= kHandle || std::abs(pos.y() - r.top()) <= kHandle);
    if (nearCorner) {
        // The opposite corner stays; the pressed corner follows the pointer.
        m_track = Track::Resize;
        // SetBand later spans from this fixed corner to the pointer. A press near the left side
        // fixes the right one, and near the top the bottom; in a band so small that both are near,
        // left and top win.
        m_trackStart = QPoint(std::abs(pos.x() - r.left()) <= kHandle ? r.right() : r.left(),
                              std::abs(pos.y() - r.top()) <= kHandle ? r.bottom() : r.top());
    } else if (r.adjusted(-kHandle, -kHandle, kHandle, kHandle).contains(pos)) {
        m_track = Track::Move;
        m_trackStart = pos;
    } else {
        // A click outside the band removes it.
        m_bZoomRectActive = false;
        update(r.adjusted(-kHandle - 2, -kHandle - 2, kHandle + 2, kHandle + 2));
        return;
    }
    // A move works from the band as it was at the press plus the whole distance since then, so no
    // step depends on the one before.
    m_trackOriginal = m_tracker;
    m_bTrackChanged = false;
}

void CGraphPanel::UpdateToolTip(const QPoint& pos, const QPoint& globalPos)
{
    // Handles one mouse move in four: after the counter is set to 4, three calls return here and
    // the fourth goes on.
    if (--m_nMoveCounter > 0) return;
    m_nMoveCounter = 4;
    if (!(m_graphs.GetGraphFlags() & GF_TRACEMOUSE)) {
        m_strToolTip.clear();
        QToolTip::hideText();
        return;
    }
    m_strToolTip = m_graphs.PointerReadout(XScale().ToValue(pos.x()), YScale().ToValue(pos.y()));
    QToolTip::showText(globalPos, QString::fromStdString(m_strToolTip), this);
}

void CGraphPanel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    UpdateToolTip(pos, event->globalPosition().toPoint());
    if (m_bChoosingPeriod) {
        TellPeriod(pos.x(), false);
    } else if (m_bPanning) {
        // Each step starts where the last one ended, because PanBy has already shifted the ranges
        // by the earlier steps; measuring from the press would count them again.
        m_panPrevious = m_panCurrent;
        m_panCurrent = pos;
        PanBy(m_panPrevious, m_panCurrent);
    } else if (m_bBanding) {
        m_bandEnd = pos;
        SetBand(m_bandStart, m_bandEnd);
    } else if (m_track == Track::Move) {
        const Band before = m_tracker;
        const QPoint d = pos - m_trackStart;
        // The size is kept, and nothing holds the band inside the widget.
        m_tracker = {m_trackOriginal.left + d.x(), m_trackOriginal.top + d.y(), m_trackOriginal.right + d.x(),
                     m_trackOriginal.bottom + d.y()};
        m_bTrackChanged = m_bTrackChanged || d != QPoint();
        UpdateBandArea(before);
    } else if (m_track == Track::Resize) {
        SetBand(m_trackStart, pos);
        m_bTrackChanged = true;
    } else if (m_bZoomRectActive) {
        // No gesture is running here; the cursor shows where a press would take hold of the band,
        // using the same margin as mousePressEvent.
        const bool over = TrackerRect().adjusted(-kHandle, -kHandle, kHandle, kHandle).contains(pos);
        setCursor(over ? Qt::SizeAllCursor : Qt::ArrowCursor);
    } else {
        unsetCursor();
    }
}

void CGraphPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QPoint pos = event->position().toPoint();
    if (m_bChoosingPeriod) {
        m_bChoosingPeriod = false;
        // The last report of the drag, marked as done.
        TellPeriod(pos.x(), true);
    } else if (m_bPanning) {
        m_bPanning = false;
        // Adds the stretch from the last mouse move to the release point.
        PanBy(m_panCurrent, pos);
    } else if (m_bBanding) {
        m_bBanding = false;
        SetBand(m_bandStart, pos);
        // A click without movement leaves no band. Movement in one direction alone is enough to
        // keep one, even if it has no height or width.
        m_bZoomRectActive = pos.x() != m_bandStart.x() || pos.y() != m_bandStart.y();
        update();
    } else if (m_track != Track::None) {
        // The gesture ends but the band stays active, ready to be moved again or zoomed into.
        m_track = Track::None;
    }
}

void CGraphPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click of a double click outside the band has already removed it, so just a double
    // click on the band gets past this test.
    if (event->button() != Qt::LeftButton || !m_bZoomRectActive) return;
    m_track = Track::None;
    ZoomIn();
}

void CGraphPanel::ZoomIn()
{
    if (m_bZoomRectActive) {
        // With an active band the view becomes the band; otherwise it zooms by a factor of 2 about
        // its centre. Both count as one zoom step.
        ApplyZoom();
    } else {
        const AxisRanges r = ZoomAboutCentre(m_graphs.Ranges(), 2.0);
        m_graphs.SetAxisRange(r.xFrom, r.xTo, r.yFrom, r.yTo, true);
    }
    m_graphs.CountZoomStep();
    update();
}

void CGraphPanel::ZoomOut()
{
    // Doesn't undo a single step: it fits the whole page, drops the band and starts the zoom count
    // afresh.
    Fit(FIT_PAGE);
    m_bZoomRectActive = false;
    m_graphs.ResetZoomCount();
    update();
}

void CGraphPanel::keyPressEvent(QKeyEvent* event)
{
    const AxisRanges& r = m_graphs.Ranges();
    // The arrow keys shift the view by a tenth of its present range: 0 to 50 moves by 5, and by
    // less once zoomed in.
    const double dx = (r.xTo - r.xFrom) / 10.0, dy = (r.yTo - r.yFrom) / 10.0;
    switch (event->key()) {
    case Qt::Key_Escape:
        // With no band to cancel, Escape is ignored so that Qt passes it on to the parent widget,
        // such as a dialog that closes on it.
        if (m_bBanding || m_bZoomRectActive) CancelBand();
        else event->ignore();
        return;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        ZoomIn();
        return;
    case Qt::Key_Minus:
        ZoomOut();
        return;
    case Qt::Key_Home:
        Fit(FIT_PAGE);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const double sx = event->key() == Qt::Key_Left ? -dx : event->key() == Qt::Key_Right ? dx : 0.0;
        // Up shifts towards larger y values, although pixel y grows downwards.
        const double sy = event->key() == Qt::Key_Down ? -dy : event->key() == Qt::Key_Up ? dy : 0.0;
        const AxisRanges moved = PanRanges(r, sx, sy);
        m_graphs.SetAxisRange(moved.xFrom, moved.xTo, moved.yFrom, moved.yTo, true);
        return;
    }
    default:
        QWidget::keyPressEvent(event);
    }
}

void CGraphPanel::contextMenuEvent(QContextMenuEvent* event) { ShowGraphContextMenu(this, event->globalPos()); }

void CGraphPanel::AddMenuItems(QMenu& menu)
{
    const int flags = m_graphs.GetGraphFlags();
    AddCommand(menu, QCoreApplication::translate("Graph", "Point marks"), ID_GRAPH_POINTMARKS, true,
               flags & GF_POINTMARKS);
    AddCommand(menu, QCoreApplication::translate("Graph", "Trace mouse coordinates"), ID_GRAPH_TRACEMOUSE, true,
               flags & GF_TRACEMOUSE);
    AddCommand(menu, QCoreApplication::translate("Graph", "Axis"), ID_GRAPH_GRID, true, flags & GF_GRID);
    menu.addSeparator();
    QMenu* zoom = menu.addMenu(QCoreApplication::translate("Graph", "Zoom"));
    AddCommand(*zoom, QCoreApplication::translate("Graph", "Zoom tool"), ID_GRAPH_ZOOMTOOL, true, m_bZoomRectActive);
    // Enabled just with an active band, matching the test in OnMenuCommand; the plus key zooms
    // without one.
    AddCommand(*zoom, QCoreApplication::translate("Graph", "Zoom +"), ID_GRAPH_ZOOMIN, false, false, m_bZoomRectActive);
    AddCommand(*zoom, QCoreApplication::translate("Graph", "Zoom -"), ID_GRAPH_ZOOMOUT, false, false);
    QMenu* fit = menu.addMenu(QCoreApplication::translate("Graph", "Fit..."));
    AddCommand(*fit, QCoreApplication::translate("Graph", "Fit width"), ID_GRAPH_FITWIDTH, false, false);
    AddCommand(*fit, QCoreApplication::translate("Graph", "Fit height"), ID_GRAPH_FITHEIGHT, false, false);
    AddCommand(*fit, QCoreApplication::translate("Graph", "Fit Page"), ID_GRAPH_FITPAGE, false, false);
}

bool CGraphPanel::OnMenuCommand(int command)
{
    // True means the command belongs to the panel, even if it had nothing to do; false leaves it
    // to the caller.
    switch (command) {
    case ID_GRAPH_POINTMARKS: ToggleFlags(GF_POINTMARKS, true); return true;
    // No redraw is asked for, as this flag affects the pointer readout and not the plot.
    case ID_GRAPH_TRACEMOUSE: ToggleFlags(GF_TRACEMOUSE, false); return true;
    case ID_GRAPH_GRID: ToggleFlags(GF_GRID, true); return true;
    case ID_GRAPH_ZOOMTOOL:
        m_bZoomRectActive = !m_bZoomRectActive;
        // The tool starts with a small band near the top left corner, to be dragged and resized;
        // choosing it again removes the band.
        if (m_bZoomRectActive) m_tracker = {5, 5, 50, 50};
        update();
        return true;
    case ID_GRAPH_ZOOMIN:
        if (!m_bZoomRectActive) return true;
        ZoomIn();
        return true;
    case ID_GRAPH_ZOOMOUT: ZoomOut(); return true;
    case ID_GRAPH_FITWIDTH:
    case ID_GRAPH_FITHEIGHT:
    // The menu numbers are passed on unchanged, so CGraphWnd::Fit has to accept them as modes, as
    // it does FIT_PAGE.
    case ID_GRAPH_FITPAGE: Fit(command); return true;
    default: return false;
    }
}

}  // namespace sonara4
