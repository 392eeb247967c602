#include "gui/quit_after_first_paint.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <cstdio>

namespace sonara4 {

QuitAfterFirstPaint::QuitAfterFirstPaint(QWidget& window) : QObject(&window), m_window(window)
{
    m_window.installEventFilter(this);
}

bool QuitAfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        // The window and its children are painted in this same pass; the end is queued
        // behind it, so the whole first picture is drawn before the program ends. The event
        // loop is left directly: quit() would close the main window, which asks "Confirm
        // Exit ?" first.
        std::printf("first paint of the main window: %d x %d\n", m_window.width(), m_window.height());
        std::fflush(stdout);
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace sonara4
