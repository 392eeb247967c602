/*
 * Opens the pseudo-terminal pair and keeps both descriptors until Close, which the destructor also
 * runs. The line speed and the unread count are asked of the slave descriptor, so before Open the
 * queries give no speed and a count of 0.
 */
#include "sim/pty_link.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace sonara4::sim {

namespace {

constexpr std::array<std::pair<speed_t, int>, 10> kSpeeds = {{
    {B300, 300}, {B600, 600}, {B1200, 1200}, {B2400, 2400}, {B4800, 4800},
    {B9600, 9600}, {B19200, 19200}, {B38400, 38400}, {B57600, 57600}, {B115200, 115200},
}};

std::optional<int> BitsPerSecond(speed_t speed)
{
    for (const auto& [code, bps] : kSpeeds)
        if (code == speed) return bps;
    return std::nullopt;
}

}  // namespace

PtyLink::~PtyLink()
{
    Close();
}

bool PtyLink::Open(std::string& error)
{
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        error = std::string("openpty: ") + std::strerror(errno);
        return false;
    }
    m_slavePath = name;
    // Raw mode turns off echo and the CR/LF translation, which would alter the command bytes.
    termios tio{};
    if (::tcgetattr(m_slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(m_slave, TCSANOW, &tio);
    }
    // The current flags are read first so that O_NONBLOCK is added to them.
    const int flags = ::fcntl(m_master, F_GETFL);
    ::fcntl(m_master, F_SETFL, flags | O_NONBLOCK);
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    return true;
}

std::optional<int> PtyLink::HostSpeed() const
{
    termios tio{};
    if (m_slave < 0 || ::tcgetattr(m_slave, &tio) != 0) return std::nullopt;
    const speed_t out = ::cfgetospeed(&tio);
    const speed_t in = ::cfgetispeed(&tio);
    // Output B9600 with input B0 or B9600 gives 9600; with input B1200 it gives nothing.
    if (in != out && in != B0) return std::nullopt;
    return BitsPerSecond(out);
}

std::size_t PtyLink::UnreadByHost() const
{
    int count = 0;
    if (m_slave < 0 || ::ioctl(m_slave, FIONREAD, &count) != 0 || count < 0) return 0;
    return static_cast<std::size_t>(count);
}

void PtyLink::Close()
{
    if (m_master >= 0) ::close(m_master);
    if (m_slave >= 0) ::close(m_slave);
    // With -1 stored, a second Close skips both descriptors.
    m_master = m_slave = -1;
}

}  // namespace sonara4::sim
