#include "gui/program_style.h"

#include <QtGui/QIconEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace sonara4 {
namespace {

// Two chevrons pointing where the hidden buttons are: after the end of a horizontal bar (to the
// right, or to the left from right to left), below a vertical one. Drawn in the palette's button
// text colour at any size.
class ExtensionArrowEngine : public QIconEngine {
public:
    enum class Points { Right, Left, Down };
    explicit ExtensionArrowEngine(Points points) : m_points(points) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette::ColorGroup group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        const qreal side = std::min(rect.width(), rect.height());
        QPen pen(QApplication::palette().color(group, QPalette::ButtonText), std::max<qreal>(1.0, side / 10.0));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        // Two chevrons side by side in a unit square, pointing right, with a gap between them.
        QPainterPath path;
        for (const qreal x : {0.1, 0.55}) {
            path.moveTo(x, 0.2);
            path.lineTo(x + 0.3, 0.5);
            path.lineTo(x, 0.8);
        }
        QTransform toRect;
        const QPointF centre = QRectF(rect).center();
        toRect.translate(centre.x(), centre.y());
        toRect.rotate(m_points == Points::Down ? 90 : m_points == Points::Left ? 180 : 0);
        toRect.scale(side, side);
        toRect.translate(-0.5, -0.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(toRect.map(path));
        painter->restore();
    }

    // QIconEngine's own pixmap() paints on a pixmap it does not clear first.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new ExtensionArrowEngine(m_points); }
    QString key() const override { return QStringLiteral("sonara4-extension-arrow"); }

private:
    Points m_points;
};

}  // namespace

ProgramStyle::ProgramStyle(QStyle* base) : QProxyStyle(base)
{
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    using Points = ExtensionArrowEngine::Points;
    if (icon == SP_ToolBarVerticalExtensionButton) return QIcon(new ExtensionArrowEngine(Points::Down));
    if (icon == SP_ToolBarHorizontalExtensionButton) {
        const Qt::LayoutDirection direction = widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
        return QIcon(new ExtensionArrowEngine(direction == Qt::RightToLeft ? Points::Left : Points::Right));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

bool UseProgramStyle(const QString& name)
{
    QStyle* base = QStyleFactory::create(name);
    if (!base) return false;
    QApplication::setStyle(new ProgramStyle(base));
    return true;
}

QString DrawingStyleName(const QStyle* style)
{
    if (const auto* program = qobject_cast<const ProgramStyle*>(style)) return program->baseStyle()->name();
    return style->name();
}

}  // namespace sonara4
