#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "link/link_clock.h"

namespace sonara4::testing {

// A clock that runs on virtual milliseconds: Wait advances the time at once, firing the
// timers and scheduled events that fall due on the way, as the event loop would.
class FakeLinkClock : public ILinkClock {
public:
    std::int64_t Now() const { return m_now; }

    void Wait(int ms) override
    {
        m_waitedMs += ms;
        RunUntil(m_now + ms);
    }
    void StartTimer(int id, int ms) override { m_timers[Index(id)] = {true, ms, m_now + ms}; }
    void StopTimer(int id) override { m_timers[Index(id)].active = false; }
    bool IsTimerActive(int id) const override { return m_timers[Index(id)].active; }

    // Runs fn at the given virtual time (not before now).
    void At(std::int64_t time, std::function<void()> fn) { m_events.emplace(std::max(time, m_now), std::move(fn)); }
    void After(std::int64_t ms, std::function<void()> fn) { At(m_now + ms, std::move(fn)); }

    void RunFor(std::int64_t ms) { RunUntil(m_now + ms); }
    void RunUntil(std::int64_t end)
    {
        for (;;) {
            std::int64_t next = end + 1;
            int timer = -1;
            for (int id = 0; id < kLinkTimerCount; ++id) {
                const Timer& t = m_timers[Index(id)];
                if (t.active && t.due < next) {
                    next = t.due;
                    timer = id;
                }
            }
            const bool eventFirst = !m_events.empty() && m_events.begin()->first <= end &&
                                    m_events.begin()->first <= next;
            if (eventFirst) {
                auto it = m_events.begin();
                m_now = std::max(m_now, it->first);
                auto fn = std::move(it->second);
                m_events.erase(it);
                fn();
                continue;
            }
            if (timer < 0) break;
            m_now = std::max(m_now, next);
            Timer& t = m_timers[Index(timer)];
            t.due = m_now + t.period;
            FireTimer(timer);
        }
        m_now = std::max(m_now, end);
    }

    // Total of every Wait so far.
    std::int64_t WaitedMs() const { return m_waitedMs; }

private:
    struct Timer {
        bool active = false;
        int period = 0;
        std::int64_t due = 0;
    };
    static size_t Index(int id) { return static_cast<size_t>(id); }

    std::int64_t m_now = 0;
    std::int64_t m_waitedMs = 0;
    std::array<Timer, kLinkTimerCount> m_timers{};
    std::multimap<std::int64_t, std::function<void()>> m_events;
};

}  // namespace sonara4::testing
