#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "link/serial_channel.h"
#include "fake_link_clock.h"

namespace sonara4::testing {

// A serial channel for unit tests of the link's timing and state rules: ports that exist
// or not, a log of every byte written with the time and line speed, and bytes delivered
// to the input queue at scripted virtual times. An optional responder sees each byte
// written and may script the instrument's reply.
class ScriptedChannel : public ISerialChannel {
public:
    struct Sent {
        char byte;
        std::int64_t time;
        std::string port;
        int baud;
    };

    explicit ScriptedChannel(FakeLinkClock& clock) : m_clock(clock) {}

    // Result Open gives for a port name; ports not named here are absent.
    std::map<std::string, int> m_ports;
    // Called after each byte written, with the bytes written since the last purge.
    std::function<void(ScriptedChannel&, const std::string& sincePurge)> m_responder;
    bool m_writesFail = false;

    int Open(const std::string& name) override
    {
        Close();
        m_opens.push_back(name);
        const auto it = m_ports.find(name);
        const int result = it == m_ports.end() ? kOpenNotFound : it->second;
        if (result == kOpenOk) {
            m_open = true;
            m_port = name;
            m_baud = 9600;
            m_stopBits = 0;
        }
        return result;
    }
    bool Setup(int speed, int dataBits, int, int stop) override
    {
        m_baud = speed;
        m_dataBits = dataBits;
        m_stopBits = stop;
        return m_open;
    }
    bool SetupHandshaking(Handshake h) override
    {
        m_handshake = h;
        return m_open;
    }
    void Purge() override
    {
        ++m_purges;
        m_input.clear();
        m_sincePurge.clear();
    }
    bool Write(std::string_view bytes) override
    {
        if (!m_open || m_writesFail) {
            m_clock.Wait(kWriteTimeoutMs);
            return false;
        }
        for (char c : bytes) {
            m_sent.push_back({c, m_clock.Now(), m_port, m_baud});
            m_sincePurge += c;
            if (m_responder) m_responder(*this, m_sincePurge);
        }
        return true;
    }
    int Read(char* buffer, int max) override
    {
        if (!m_open) return 0;
        const int n = std::min<int>(max, static_cast<int>(m_input.size()));
        std::copy_n(m_input.begin(), n, buffer);
        m_input.erase(0, static_cast<size_t>(n));
        return n;
    }
    void Close() override
    {
        if (m_open) ++m_closes;
        m_open = false;
    }
    bool IsOpen() const override { return m_open; }

    // Puts bytes in the input queue after delayMs and raises a receive event.
    void Deliver(std::string bytes, std::int64_t delayMs = 0)
    {
        m_clock.After(delayMs, [this, bytes = std::move(bytes)] {
            if (!m_open) return;
            m_input += bytes;
            NotifyReceive();
        });
    }
    // Delivers bytes in chunks of chunkSize, one chunk every periodMs, starting after delayMs.
    void DeliverPaced(const std::string& bytes, size_t chunkSize, std::int64_t periodMs, std::int64_t delayMs = 0)
    {
        for (size_t i = 0, k = 0; i < bytes.size(); i += chunkSize, ++k)
            Deliver(bytes.substr(i, chunkSize), delayMs + static_cast<std::int64_t>(k) * periodMs);
    }
    // The device goes away: the port closes and the owner hears of it.
    void Vanish(std::int64_t delayMs)
    {
        m_clock.After(delayMs, [this] {
            m_open = false;
            NotifyError(ChannelError::Vanished);
        });
    }
    // A receive event without bytes (a line error alone).
    void RaiseEventOnly(std::int64_t delayMs)
    {
        m_clock.After(delayMs, [this] { NotifyReceive(); });
    }

    std::string SentBytes() const
    {
        std::string s;
        for (const Sent& b : m_sent) s += b.byte;
        return s;
    }

    std::vector<Sent> m_sent;
    std::vector<std::string> m_opens;
    std::string m_port;
    int m_baud = 0;
    int m_dataBits = 0;
    int m_stopBits = 0;
    Handshake m_handshake = kHandshakeNone;
    int m_purges = 0;
    int m_closes = 0;

private:
    FakeLinkClock& m_clock;
    bool m_open = false;
    std::string m_input;
    std::string m_sincePurge;
};

}  // namespace sonara4::testing
