#include "graph/qt/stamped_lines.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <map>

#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>

namespace sonara4 {

StampedLines::StampedLines(QPainter& painter) : m_painter(painter)
{
    const QTransform t = painter.deviceTransform();
    const bool wholeShift = t.type() <= QTransform::TxTranslate && t.dx() == std::round(t.dx()) &&
                            t.dy() == std::round(t.dy());
    m_bRaster = painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::Raster &&
                wholeShift && !painter.testRenderHint(QPainter::Antialiasing) &&
                painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1.0 &&
                painter.pen().isCosmetic() && painter.pen().widthF() <= 1.0 && painter.pen().color().alpha() == 255 &&
                painter.pen().brush().style() == Qt::SolidPattern && painter.pen().style() != Qt::CustomDashLine &&
                painter.pen().dashOffset() == 0.0 &&
                painter.backgroundMode() == Qt::TransparentMode;
}

const QImage& StampedLines::Stamp(int dx, int dy)
{
    // Kept from repaint to repaint: a plot of one size draws lines of the same two lengths
    // every time. A few sizes and pens at most are in use at once.
    struct Key {
        int dx, dy, style;
        QRgb color;
        auto operator<=>(const Key&) const = default;
    };
    thread_local std::map<Key, QImage> stamps;
    const QPen& pen = m_painter.pen();
    const Key key{dx, dy, static_cast<int>(pen.style()), pen.color().rgba()};
    if (const auto it = stamps.find(key); it != stamps.end()) return it->second;
    if (stamps.size() >= 64) stamps.clear();
    QImage stamp(std::abs(dx) + 1, std::abs(dy) + 1, QImage::Format_ARGB32_Premultiplied);
    stamp.fill(Qt::transparent);
    QPainter painter(&stamp);
    painter.setPen(pen);
    painter.setBackgroundMode(Qt::TransparentMode);
    // The same direction and the same start within the picture as on the device.
    const int x1 = dx < 0 ? -dx : 0, y1 = dy < 0 ? -dy : 0;
    painter.drawLine(x1, y1, x1 + dx, y1 + dy);
    painter.end();
    return stamps.emplace(key, std::move(stamp)).first->second;
}

void StampedLines::Draw(int x1, int y1, int x2, int y2)
{
    if (!m_bRaster) {
        m_painter.drawLine(x1, y1, x2, y2);
        return;
    }
    m_painter.drawImage(std::min(x1, x2), std::min(y1, y2), Stamp(x2 - x1, y2 - y1));
}

}  // namespace sonara4
