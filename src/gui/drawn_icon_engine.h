#pragma once

#include <QtGui/QIcon>
#include <QtGui/QIconEngine>

namespace sonara4 {

// An icon with one size drawn in advance (a pixmap) and its SVG for every other size: the
// toolbar's size comes from the pixmap, with the disabled and active looks Qt makes of it,
// so showing the toolbar reads no SVG; any other size (a scaled screen, a larger button)
// is drawn from the SVG, read the first time it is needed.
class DrawnIconEngine : public QIconEngine {
public:
    DrawnIconEngine(const QPixmap& drawn, const QString& svgPath);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    QIcon m_drawn;     // the pixmap; Qt derives the other modes from it
    QSize m_drawnSize;
    QString m_svgPath;
    QIcon m_vector;    // from m_svgPath, made on first need
};

}  // namespace sonara4
