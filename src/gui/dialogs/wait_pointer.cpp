#include "gui/dialogs/wait_pointer.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>

namespace sonara4 {

QCursor WaitPointer(int image)
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // 32 x 32 logical units: at ratio 2 the pixmap has 64 x 64 pixels, while the drawing below
    // keeps its coordinates.
    QPixmap pixmap(QSize(32, 32) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);

    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 17);
    arrow.lineTo(5, 13);
    arrow.lineTo(8, 20);
    arrow.lineTo(11, 19);
    arrow.lineTo(8, 12);
    arrow.lineTo(13, 12);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Qt::black);
    p.drawPath(arrow);

    const QRectF ring(16, 16, 13, 13);
    p.setBrush(Qt::NoBrush);
    // The white ring is 5 wide and the grey one over it 3, which leaves a white edge of 1 on both
    // sides.
    p.setPen(QPen(QColor(255, 255, 255), 5));
    p.drawEllipse(ring);
    p.setPen(QPen(QColor(170, 170, 170), 3));
    p.drawEllipse(ring);
    p.setPen(QPen(QColor(0, 90, 200), 3, Qt::SolidLine, Qt::FlatCap));
    // Qt counts arcs in sixteenths of a degree, counterclockwise from three o'clock. Images 1, 2
    // and 3 start at 90, -30 and -150 degrees and each sweeps 120 clockwise.
    p.drawArc(ring, (90 - 120 * (image - 1)) * 16, -120 * 16);
    p.end();
    return QCursor(pixmap, 1, 1);
}

}  // namespace sonara4
