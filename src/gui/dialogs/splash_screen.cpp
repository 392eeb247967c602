/*
 * Shows a picture for a fixed time and then removes itself. showEvent starts the timer, and the
 * first tick stops it, hides the window and schedules its deletion, so the object must be created
 * with new.
 */
#include "gui/dialogs/splash_screen.h"

#include <QtCore/QTimerEvent>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

namespace sonara4 {

CSplashScreenDlg::CSplashScreenDlg(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("splash"));
    setFixedSize(440, 286);
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // Centre minus half the window: on a 1920 x 1080 area at the origin, (959, 539) - (219,
        // 142) puts the corner at (740, 397).
        move(area.center() - rect().center());
    }
}

void CSplashScreenDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_timer.start(kShowMs, this);
}

void CSplashScreenDlg::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_timer.stop();
    hide();
    deleteLater();
}

void CSplashScreenDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Drawn from the vector picture at the window's pixel size: sharp on any screen.
    QIcon(QStringLiteral(":/images/splash.svg")).paint(&p, rect());
    p.setPen(QPen(palette().color(QPalette::Dark), 1));
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle; without the
    // -1 they would be clipped.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace sonara4
