/*
 * Supplies the installer's pictures: the icon and banner come from the SVG in the program's
 * resources, while the rear panel is painted in code. The panel's coordinates are fixed pixels on
 * a 260 by 150 canvas.
 */
#include "setup/qt/setup_pictures.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace sonara4 {

QPixmap ProgramPicture(int size)
{
    return QIcon(QStringLiteral(":/icons/sonara4.svg")).pixmap(size, size);
}

QLabel* MakeBanner(QWidget* parent)
{
    auto* banner = new QLabel(parent);
    banner->setText(QStringLiteral("<table><tr><td><img src=\":/icons/sonara4.svg\" width=\"40\" height=\"40\"></td>"
                                   "<td style=\"padding-left:10px; vertical-align:middle\">"
                                   "<span style=\"font-size:16pt; font-weight:bold\">Sonara4</span><br>"
                                   "SL4410 &middot; SL4420</td></tr></table>"));
    banner->setAutoFillBackground(true);
    banner->setStyleSheet(QStringLiteral("QLabel { background: #1f4e79; color: white; padding: 6px; }"));
    banner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return banner;
}

QPixmap RearPanelPicture()
{
    QPixmap picture(260, 150);
    // A new pixmap has undefined content, so it is cleared first; otherwise the corners outside
    // the rounded panel would show it.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(200, 204, 210));
    p.drawRoundedRect(QRectF(10, 10, 240, 130), 14, 14);
    // Serial socket and power socket.
    p.setBrush(QColor(90, 90, 90));
    // A trapezoid 70 wide at the top (40 to 110) and 54 at the bottom (48 to 102), drawn in by 8
    // on each side.
    QPainterPath socket;
    socket.moveTo(40, 40);
    socket.lineTo(110, 40);
    socket.lineTo(102, 62);
    socket.lineTo(48, 62);
    socket.closeSubpath();
    p.drawPath(socket);
    p.drawEllipse(QPointF(200, 52), 14, 14);
    // The revision label.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(70, 92, 120, 30));
    QFont font = p.font();
    font.setBold(true);
    // Sized in pixels, like the drawing, so the text fits the 30 pixel high label whatever the
    // screen's resolution.
    font.setPixelSize(16);
    p.setFont(font);
    // drawText uses the pen, not the brush, which is still white.
    p.setPen(Qt::black);
    p.drawText(QRectF(70, 92, 120, 30), Qt::AlignCenter, QStringLiteral("REV98A"));
    return picture;
}

}  // namespace sonara4
