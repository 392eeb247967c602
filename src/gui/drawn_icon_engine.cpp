/*
 * Chooses between two sources by the exact pixel size asked for. paint converts its rectangle to
 * device pixels and goes through pixmap, so both ways of drawing follow the same choice.
 */
#include "gui/drawn_icon_engine.h"

#include <QtGui/QPainter>

namespace sonara4 {

DrawnIconEngine::DrawnIconEngine(const QPixmap& drawn, const QString& svgPath)
    : m_drawn(drawn), m_drawnSize(drawn.size()), m_svgPath(svgPath)
{
}

QPixmap DrawnIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    // Sizes here are in device pixels: QIcon has already applied the screen's scale.
    if (size == m_drawnSize) return m_drawn.pixmap(size, 1.0, mode, state);
    if (m_vector.isNull()) m_vector = QIcon(m_svgPath);
    return m_vector.pixmap(size, 1.0, mode, state);
}

void DrawnIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // A 22-unit rectangle on a device of ratio 1.5 asks for 33 pixels, which matches the prepared
    // pixmap only if that is 33 wide and high too.
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    QPixmap pm = pixmap(rect.size() * scale, mode, state);
    pm.setDevicePixelRatio(scale);
    painter->drawPixmap(rect, pm);
}

QIconEngine* DrawnIconEngine::clone() const
{
    return new DrawnIconEngine(*this);
}

QString DrawnIconEngine::key() const
{
    return QStringLiteral("DrawnIconEngine");
}

}  // namespace sonara4
