/*
 * Keeps one repeating timer per id and waits in a nested event loop, so FireTimer can run while a
 * caller is still inside Wait.
 */
#include "link/qt/qt_link_clock.h"

#include <QEventLoop>

namespace sonara4 {

QtLinkClock::QtLinkClock(QObject* parent) : QObject(parent)
{
    for (int id = 0; id < kLinkTimerCount; ++id) {
        m_timers[static_cast<size_t>(id)].setTimerType(Qt::PreciseTimer);
        // The id is captured by value, because each timer must report its own after the loop has
        // moved on.
        connect(&m_timers[static_cast<size_t>(id)], &QTimer::timeout, this, [this, id] { FireTimer(id); });
    }
}

void QtLinkClock::Wait(int ms)
{
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer done;
    done.setSingleShot(true);
    done.setTimerType(Qt::PreciseTimer);
    connect(&done, &QTimer::timeout, &loop, &QEventLoop::quit);
    done.start(ms);
    // Excluded input is held back, not discarded; it is delivered once the outer loop runs again.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtLinkClock::StartTimer(int id, int ms)
{
    if (id < 0 || id >= kLinkTimerCount) return;
    // Starting a timer that is already running restarts its interval.
    m_timers[static_cast<size_t>(id)].start(ms);
}

void QtLinkClock::StopTimer(int id)
{
    if (id < 0 || id >= kLinkTimerCount) return;
    m_timers[static_cast<size_t>(id)].stop();
}

bool QtLinkClock::IsTimerActive(int id) const
{
    if (id < 0 || id >= kLinkTimerCount) return false;
    return m_timers[static_cast<size_t>(id)].isActive();
}

}  // namespace sonara4
