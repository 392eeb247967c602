/*
 * Plays the instrument in a single-threaded loop. A round waits in poll, then takes signals, host
 * bytes, the end of a pending request by silence and the automatic start, and last lets Pump
 * write. Requests and dump starts only queue bytes in the sender; Pump alone writes to the line,
 * at the pace the sender allows. The steps of a round share one time, taken after poll returns.
 */
#include "sim/instrument_simulator.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <unistd.h>

#include "sim/identification_answer.h"
#include "sim/pty_link.h"
#include "sim/signal_pipe.h"
#include "sim/sim_log.h"

namespace sonara4::sim {

namespace {
// The wait between two writes while sending; at 9600 baud on the new revision this is the time of
// about 9 bytes.
constexpr auto kSlice = std::chrono::milliseconds(10);
// Longer than the host's longest pause inside an old-revision request (500 ms).
constexpr auto kQuietLine = std::chrono::milliseconds(1000);
constexpr auto kVanishGrace = std::chrono::milliseconds(50);
constexpr auto kVanishWaitLimit = std::chrono::milliseconds(2000);

// Rounds up, so 0.4 ms becomes 1. Rounded down to 0, poll would return at once and the loop would
// spin until the moment came.
int MillisUntil(std::chrono::steady_clock::time_point now, std::chrono::steady_clock::time_point then)
{
    if (then <= now) return 0;
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(then - now).count());
}
}  // namespace

double LineBytesPerSecond(int baud, Revision revision)
{
    // 9600 baud gives about 872 bytes a second on the new revision and 960 on the old.
    return baud / (revision == Revision::New ? 11.0 : 10.0);
}

// The dump is taken over, but options, link and log are kept by reference and must outlive the
// simulator.
InstrumentSimulator::InstrumentSimulator(const SimOptions& options, std::string dump, PtyLink& link,
                                         SimLog& log)
    : m_options(options), m_dump(std::move(dump)), m_link(link), m_log(log),
      m_recognizer(options.revision), m_sender(LineBytesPerSecond(options.baud, options.revision))
{
}

int InstrumentSimulator::Run(SignalPipe& signals)
{
    const auto start = Clock::now();
    if (m_options.autoDumpAfterMs) m_autoDumpAt = start + std::chrono::milliseconds(*m_options.autoDumpAfterMs);
    m_log.Event("sl44-sim " + m_options.model + " revision " + std::string(RevisionName(m_options.revision)) +
                " at " + std::to_string(m_options.baud) + " baud on " + m_link.SlavePath() + ", dump of " +
                std::to_string(m_dump.size()) + " bytes");

    for (;;) {
        pollfd fds[2] = {{signals.ReadFd(), POLLIN, 0}, {m_link.MasterFd(), POLLIN, 0}};
        const int ready = ::poll(fds, 2, PollTimeoutMs(Clock::now()));
        // A signal can interrupt poll. The revents then keep their initial 0, so the round goes on
        // with the timed steps alone.
        if (ready < 0 && errno != EINTR) {
            m_log.Event(std::string("poll failed: ") + std::strerror(errno));
            return 1;
        }
        auto now = Clock::now();
        if (fds[0].revents & POLLIN) {
            for (int signal : signals.Drain()) {
                if (signal == SIGUSR1) {
                    StartDump("keys pressed on the instrument (SIGUSR1)", now);
                } else {
                    m_log.Event(signal == SIGTERM ? "SIGTERM: exit" : "SIGINT: exit");
                    return 0;
                }
            }
        }
        if (fds[1].revents & POLLIN) {
            char buffer[4096];
            const ssize_t n = ::read(m_link.MasterFd(), buffer, sizeof buffer);
            if (n > 0) HandleHostBytes(std::string_view(buffer, static_cast<std::size_t>(n)), now);
        }
        // m_lastHostByte means something only once host bytes were accepted, so HasPending is
        // asked first.
        if (m_recognizer.HasPending() && now - m_lastHostByte >= kQuietLine) {
            for (HostRequest request : m_recognizer.Idle()) HandleRequest(request, now);
        }
        if (m_autoDumpAt && now >= *m_autoDumpAt) StartDump("started on the instrument (automatic)", now);
        if (!Pump(now)) return 0;
    }
}

int InstrumentSimulator::PollTimeoutMs(Clock::time_point now) const
{
    if (m_sender.Busy() || m_vanishWhenSent) return static_cast<int>(kSlice.count());
    // A negative timeout lets poll wait without limit, which is right when nothing is timed: only
    // a signal or the host can then give work.
    int timeout = -1;
    auto consider = [&](Clock::time_point then) {
        const int ms = MillisUntil(now, then);
        if (timeout < 0 || ms < timeout) timeout = ms;
    };
    if (m_recognizer.HasPending()) consider(m_lastHostByte + kQuietLine);
    if (m_autoDumpAt) consider(*m_autoDumpAt);
    return timeout;
}

void InstrumentSimulator::HandleHostBytes(std::string_view bytes, Clock::time_point now)
{
    const auto speed = m_link.HostSpeed();
    if (speed != m_options.baud) {
        // On a real line these bytes would arrive as garbage at the instrument's speed.
        m_log.Event("ignored " + std::to_string(bytes.size()) + " bytes sent at " +
                    (speed ? std::to_string(*speed) : std::string("an unknown speed")) + " baud (instrument at " +
                    std::to_string(m_options.baud) + "): " + SimLog::Printable(bytes));
        // Ignored bytes reach neither the recognizer nor m_lastHostByte, so they cannot prolong
        // the silence that completes a pending request.
        return;
    }
    m_log.HostBytes(bytes);
    m_lastHostByte = now;
    for (HostRequest request : m_recognizer.Feed(bytes)) HandleRequest(request, now);
}

void InstrumentSimulator::HandleRequest(HostRequest request, Clock::time_point now)
{
    m_log.Event("request: " + std::string(HostRequestName(request)));
    switch (request) {
    case HostRequest::IdentifyRequest: {
        const std::string answer = IdentificationAnswer(m_options);
        // Nothing to send, and an automatic start keeps the time it had.
        if (answer.empty()) return;
        m_sender.Enqueue("identification answer", answer, now);
        m_log.Event("answering: " + SimLog::Printable(answer));
        // The delay counts anew from the end of the answer: 24 bytes at 960 bytes a second take 25
        // ms, so a delay of 500 ms ends 525 ms from now. Once a dump was started m_autoDumpAt is
        // empty, and identifying again does not bring a second automatic one.
        if (m_options.autoDumpAfterMs && m_autoDumpAt) {
            const auto sending = std::chrono::duration<double>(answer.size() / m_sender.BytesPerSecond());
            m_autoDumpAt = now + std::chrono::duration_cast<Clock::duration>(sending) +
                           std::chrono::milliseconds(*m_options.autoDumpAfterMs);
        }
        return;
    }
    case HostRequest::DumpStartRequest: StartDump("asked by the host", now); return;
    case HostRequest::ProgramZeroRequest: return;  // the instrument returns to program 0; nothing to send
    case HostRequest::StopOutputRequest:
        if (m_sender.Busy()) m_log.Event("output stopped");
        m_sender.Stop();
        // Left set, this would make Pump take the stopped dump for a finished one and close the
        // line.
        m_vanishWhenSent = false;
        m_allSentAt.reset();
        return;
    }
}

void InstrumentSimulator::StartDump(std::string_view reason, Clock::time_point now)
{
    // Cleared before the checks below, so an attempt that sends nothing also uses up the automatic
    // start. Otherwise a start that is due would be tried again in the next round.
    m_autoDumpAt.reset();
    if (m_options.mode == SimMode::Silent) {
        m_log.Event("dump " + std::string(reason) + ": silent, nothing sent");
        return;
    }
    if (m_sender.Busy()) {
        m_log.Event("dump " + std::string(reason) + ": ignored, still sending");
        return;
    }
    std::string_view bytes = m_dump;
    if (m_options.mode == SimMode::DropAfter || m_options.mode == SimMode::StallAfter) {
        // substr stops at the end of the dump, so a larger limit sends all of it. DropAfter then
        // closes the line, while StallAfter leaves it open and just falls quiet.
        bytes = bytes.substr(0, static_cast<std::size_t>(m_options.dropAfterBytes));
        m_vanishWhenSent = m_options.mode == SimMode::DropAfter;
    }
    m_sender.Enqueue("dump", bytes, now);
    m_log.Event("dump " + std::string(reason) + ": sending " + std::to_string(bytes.size()) + " bytes at " +
                std::to_string(static_cast<int>(m_sender.BytesPerSecond())) + " bytes/s");
}

bool InstrumentSimulator::Pump(Clock::time_point now)
{
    const std::string_view allowed = m_sender.Allowance(now);
    if (!allowed.empty()) {
        const ssize_t n = ::write(m_link.MasterFd(), allowed.data(), allowed.size());
        if (n > 0) {
            // write may take fewer bytes than offered; only those taken are consumed, and the rest
            // stays queued for a later round.
            for (const auto& label : m_sender.Consume(static_cast<std::size_t>(n)))
                m_log.Event("sent: " + label + " complete");
        }
    }
    if (m_vanishWhenSent && !m_sender.Busy()) {
        // Bytes sent before a device goes reach the host on a real line; on the terminal they
        // would be flushed by the hang-up, so let the host read them first (not waiting for
        // ever when nobody reads). The short grace covers bytes still on their way into the
        // slave's queue.
        if (!m_allSentAt) m_allSentAt = now;
        const auto waited = now - *m_allSentAt;
        // With all bytes read the line closes after 50 ms; unread ones delay that to 2 s at most.
        // Meanwhile PollTimeoutMs keeps the rounds 10 ms apart, as m_vanishWhenSent is still set.
        if (waited < kVanishWaitLimit && (m_link.UnreadByHost() > 0 || waited < kVanishGrace)) return true;
        m_log.Event("drop-after: " + std::to_string(m_options.dropAfterBytes) + " bytes sent, closing the line");
        m_link.Close();
        return false;
    }
    return true;
}

}  // namespace sonara4::sim
