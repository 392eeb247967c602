#pragma once

#include <functional>

namespace sonara4 {

// The main window's timers of a download.
enum LinkTimer : int {
    kEndOfDumpTimer = 0,  // 1500 ms, restarted at every receive event
    kProgressTimer = 1,   // 500 ms
    kNoDataTimer = 2,     // 10 s (Download) or 15 s (Recover cleared data)
    kLinkTimerCount = 3,
};

// Time as the instrument link sees it: pauses and the three window timers. The programs
// implement it on the event loop (a pause keeps windows painting and serial events
// flowing; a timer is a repeating QTimer); unit tests on a fake clock that runs a 10 s
// time-out in microseconds.
class ILinkClock {
public:
    virtual ~ILinkClock() = default;

    // Returns after ms milliseconds. Timers and receive events that fall due meanwhile are
    // handled during the wait, as the event loop keeps turning.
    virtual void Wait(int ms) = 0;
    // Starts timer id to fire every ms milliseconds; starting a running timer restarts its
    // countdown from now.
    virtual void StartTimer(int id, int ms) = 0;
    // Stopping a stopped timer does nothing.
    virtual void StopTimer(int id) = 0;
    virtual bool IsTimerActive(int id) const = 0;

    // Called with the timer id whenever a timer fires.
    void SetTimerHandler(std::function<void(int id)> handler) { m_onTimer = std::move(handler); }

protected:
    void FireTimer(int id) { if (m_onTimer) m_onTimer(id); }

private:
    std::function<void(int)> m_onTimer;
};

}  // namespace sonara4
