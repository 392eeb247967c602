/*
 * Keeps the range, texts and labels of the rulers and passes them to the shared ruler painting
 * functions at each paint, storing the drawing they return.
 */
#include "graph/qt/graph_ruler.h"

#include <QtGui/QPainter>

#include "graph/qt/graph_painter.h"
#include "graph/ruler_layout.h"

namespace sonara4 {

FRuler::FRuler(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the background before a paint, so the paint handlers must cover the
    // whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FRuler::SetRange(double from, double to, bool redraw)
{
    m_fRangeFrom = from;
    m_fRangeTo = to;
    if (redraw) update();
}

// Schedules no repaint: the tooltip changes at once, the caption with the next paint.
void FRuler::SetTitle(const std::string& caption, const std::string& tipText)
{
    m_strCaption = caption;
    m_strTipText = tipText;
    setToolTip(QString::fromStdString(tipText));
}

int FRuler::GetThickness() const { return RulerMetrics(logicalDpiY()).thickness; }

void FHRuler::SetLabels(const XAxisLabels& labels)
{
    m_labels = labels;
    update();
}

void FHRuler::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_lastDrawing = PaintHorizontalRuler(painter, rect(), m_fRangeFrom, m_fRangeTo, m_strCaption, m_labels, ScreenInk(palette()));
}

void FVRuler::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_lastDrawing = PaintVerticalRuler(painter, rect(), m_fRangeFrom, m_fRangeTo, m_strCaption, ScreenInk(palette()));
}

}  // namespace sonara4
