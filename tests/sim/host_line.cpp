/*
 * Opens a terminal device in raw mode and moves bytes over it under time limits. The constructor
 * opens the descriptor and sets the line through SetSpeed. Send writes to it, and ReadUntil, which
 * also serves ReadFor, polls and reads until a count, a deadline or the loss of the other end.
 * That loss stays in m_vanished for the life of the object, so later reads return empty at once.
 */
#include "host_line.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

speed_t SpeedCode(int baud)
{
    switch (baud) {
    case 300: return B300;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    default: return B38400;
    }
}

}  // namespace

HostLine::HostLine(const std::string& path, int baud, bool twoStopBits) : m_twoStopBits(twoStopBits)
{
    // O_NONBLOCK leaves all waiting to poll in ReadUntil. O_NOCTTY keeps the device from becoming
    // the test process's controlling terminal.
    m_fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_fd >= 0) SetSpeed(baud);
}

HostLine::~HostLine()
{
    if (m_fd >= 0) ::close(m_fd);
}

void HostLine::SetSpeed(int baud)
{
    termios tio{};
    ::tcgetattr(m_fd, &tio);
    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    if (m_twoStopBits)
        tio.c_cflag |= CSTOPB;
    else
        tio.c_cflag &= ~static_cast<tcflag_t>(CSTOPB);
    ::cfsetispeed(&tio, SpeedCode(baud));
    ::cfsetospeed(&tio, SpeedCode(baud));
    ::tcsetattr(m_fd, TCSANOW, &tio);
}

void HostLine::Send(std::string_view bytes, std::chrono::milliseconds pause)
{
    for (char c : bytes) {
        [[maybe_unused]] const auto n = ::write(m_fd, &c, 1);
        std::this_thread::sleep_for(pause);
    }
}

std::string HostLine::ReadFor(std::chrono::milliseconds duration)
{
    // The largest size_t is a count that is not reached, so only time or a vanished line ends the
    // read.
    return ReadUntil(static_cast<std::size_t>(-1), duration);
}

std::string HostLine::ReadUntil(std::size_t count, std::chrono::milliseconds timeout)
{
    std::string data;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (data.size() < count && !m_vanished) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd fd{m_fd, POLLIN, 0};
        // A timeout goes back to the loop head, where the time left is worked out again.
        if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0)
            data.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EAGAIN)
            m_vanished = true;
    }
    return data;
}
