#include "sim/paced_sender.h"

#include <algorithm>

namespace sonara4::sim {

namespace {
constexpr double kBurstSeconds = 0.03;  // at most three 10 ms slices of credit
// Below a byte per slice the credit must hold a whole byte plus the next slice's fraction.
constexpr double kMinCredit = 2.0;
}

PacedSender::PacedSender(double bytesPerSecond)
    : m_rate(bytesPerSecond), m_maxCredit(std::max(kMinCredit, bytesPerSecond * kBurstSeconds))
{
}

void PacedSender::Enqueue(std::string label, std::string_view bytes, Clock::time_point now)
{
    if (!Busy()) {
        m_bytes.clear();
        m_offset = 0;
        m_credit = 0.0;
        m_last = now;
    }
    m_bytes.append(bytes);
    m_items.push_back({std::move(label), m_bytes.size()});
}

void PacedSender::Stop()
{
    m_bytes.clear();
    m_offset = 0;
    m_items.clear();
    m_credit = 0.0;
}

std::string_view PacedSender::Allowance(Clock::time_point now)
{
    if (!Busy()) return {};
    const double elapsed = std::chrono::duration<double>(now - m_last).count();
    m_last = now;
    m_credit = std::min(m_maxCredit, m_credit + std::max(0.0, elapsed) * m_rate);
    const auto whole = static_cast<std::size_t>(m_credit + 1e-9);  // 10 ms x rate may land just below a whole
    return std::string_view(m_bytes).substr(m_offset, std::min(whole, m_bytes.size() - m_offset));
}

std::vector<std::string> PacedSender::Consume(std::size_t n)
{
    n = std::min(n, m_bytes.size() - m_offset);
    m_offset += n;
    m_credit = std::max(0.0, m_credit - static_cast<double>(n));
    std::vector<std::string> done;
    while (!m_items.empty() && m_items.front().end <= m_offset) {
        done.push_back(std::move(m_items.front().label));
        m_items.pop_front();
    }
    return done;
}

}  // namespace sonara4::sim
