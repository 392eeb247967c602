#include "graph/qt/stamped_lines.h"

#include <algorithm>
#include <cmath>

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
                painter.pen().brush().style() == Qt::SolidPattern &&
                painter.backgroundMode() == Qt::TransparentMode;
}

const QImage& StampedLines::Stamp(int dx, int dy)
{
    const auto key = std::make_pair(dx, dy);
    auto it = m_stamps.find(key);
    if (it != m_stamps.end()) return it->second;
    QImage stamp(std::abs(dx) + 1, std::abs(dy) + 1, QImage::Format_ARGB32_Premultiplied);
    stamp.fill(Qt::transparent);
    QPainter painter(&stamp);
    painter.setPen(m_painter.pen());
    painter.setBackgroundMode(Qt::TransparentMode);
    // The same direction and the same start within the picture as on the device.
    const int x1 = dx < 0 ? -dx : 0, y1 = dy < 0 ? -dy : 0;
    painter.drawLine(x1, y1, x1 + dx, y1 + dy);
    painter.end();
    return m_stamps.emplace(key, std::move(stamp)).first->second;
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
