#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "sim/paced_sender.h"
#include "sim/request_recognizer.h"
#include "sim/sim_options.h"

namespace sonara4::sim {

class PtyLink;
class SignalPipe;
class SimLog;

// The instrument's behaviour on the line: reads what the host sends (only when the host has
// set the configured speed), answers identification requests, sends the dump when asked or
// when the user starts it (SIGUSR1, or the automatic start), paced at the line rate.
class InstrumentSimulator {
public:
    InstrumentSimulator(const SimOptions& options, std::string dump, PtyLink& link, SimLog& log);

    // Runs until SIGTERM/SIGINT (result 0) or until the device vanishes in drop-after mode
    // (result 0, the line closed).
    int Run(SignalPipe& signals);

private:
    using Clock = std::chrono::steady_clock;

    void HandleHostBytes(std::string_view bytes, Clock::time_point now);
    void HandleRequest(HostRequest request, Clock::time_point now);
    void StartDump(std::string_view reason, Clock::time_point now);
    // Writes what the pacing allows; returns false when the device has vanished.
    bool Pump(Clock::time_point now);
    int PollTimeoutMs(Clock::time_point now) const;

    const SimOptions& m_options;
    std::string m_dump;
    PtyLink& m_link;
    SimLog& m_log;
    RequestRecognizer m_recognizer;
    PacedSender m_sender;
    Clock::time_point m_lastHostByte;
    std::optional<Clock::time_point> m_autoDumpAt;
    bool m_vanishWhenSent = false;
    std::optional<Clock::time_point> m_allSentAt;  // drop-after: when the last byte was written
};

// Bytes per second on a line of the given speed: 8 data bits, a start bit and 2 stop bits
// (11 bits a byte) on the new revision, 1 stop bit (10 bits) on the old one.
double LineBytesPerSecond(int baud, Revision revision);

}  // namespace sonara4::sim
