#pragma once

#include <chrono>
#include <string>
#include <string_view>

// The host's end of the simulator's line: the slave terminal opened raw with termios at a
// given speed, 8 data bits, no parity, 1 or 2 stop bits.
class HostLine {
public:
    HostLine(const std::string& path, int baud, bool twoStopBits);
    ~HostLine();
    HostLine(const HostLine&) = delete;
    HostLine& operator=(const HostLine&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    void SetSpeed(int baud);
    // Sends the bytes one write each, with the pause after each, as the host program does.
    void Send(std::string_view bytes, std::chrono::milliseconds pause = std::chrono::milliseconds(5));
    // Everything that arrives within the time.
    std::string ReadFor(std::chrono::milliseconds duration);
    // Reads until count bytes have come, the line vanished, or the time is over.
    std::string ReadUntil(std::size_t count, std::chrono::milliseconds timeout);
    // True once a read has reported that the other end is gone.
    bool Vanished() const { return m_vanished; }

private:
    int m_fd = -1;
    bool m_twoStopBits;
    bool m_vanished = false;
};
