#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace sonara4::sim {

// Holds what the instrument has to send and releases it at the line rate: the caller asks
// how many bytes may go now, writes them, and reports how many were taken. Credit for
// elapsed time is capped at a few slices, so a host that stopped reading does not get a
// burst faster than the line afterwards.
class PacedSender {
public:
    using Clock = std::chrono::steady_clock;

    explicit PacedSender(double bytesPerSecond);

    // Queues bytes behind what is already waiting; label names them in the log.
    void Enqueue(std::string label, std::string_view bytes, Clock::time_point now);
    // Drops everything still waiting.
    void Stop();
    bool Busy() const { return m_offset < m_bytes.size(); }

    // The bytes that may be written now (a prefix of what waits).
    std::string_view Allowance(Clock::time_point now);
    // n bytes of the allowance were written; returns the labels of the items now complete.
    std::vector<std::string> Consume(std::size_t n);

    double BytesPerSecond() const { return m_rate; }

private:
    struct Item {
        std::string label;
        std::size_t end;  // offset in m_bytes just after the item
    };
    double m_rate;
    double m_maxCredit;
    double m_credit = 0.0;
    Clock::time_point m_last;
    std::string m_bytes;
    std::size_t m_offset = 0;
    std::deque<Item> m_items;
};

}  // namespace sonara4::sim
