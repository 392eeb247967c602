#pragma once

#include <QObject>
#include <QTimer>

#include <array>

#include "link/link_clock.h"

namespace sonara4 {

// The link clock on the Qt event loop. Wait runs a nested event loop for the time given,
// with the user's input excluded: windows keep painting and serial events and timers keep
// flowing, but no command can start meanwhile. The timers are repeating QTimers.
class QtLinkClock : public QObject, public ILinkClock {
    Q_OBJECT
public:
    explicit QtLinkClock(QObject* parent = nullptr);

    void Wait(int ms) override;
    void StartTimer(int id, int ms) override;
    void StopTimer(int id) override;
    bool IsTimerActive(int id) const override;

private:
    std::array<QTimer, kLinkTimerCount> m_timers;
};

}  // namespace sonara4
