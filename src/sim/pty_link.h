#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace sonara4::sim {

// The simulator's end of the serial line: a pseudo-terminal pair. The host opens the slave
// path; the simulator reads and writes the master. The simulator keeps a slave descriptor of
// its own open for the whole run, so the master never reports a hang-up when the host closes
// the line, and reads the line settings the host made through it.
class PtyLink {
public:
    PtyLink() = default;
    ~PtyLink();
    PtyLink(const PtyLink&) = delete;
    PtyLink& operator=(const PtyLink&) = delete;

    // Creates the pair, sets the slave raw and the master non-blocking.
    bool Open(std::string& error);
    int MasterFd() const { return m_master; }
    const std::string& SlavePath() const { return m_slavePath; }

    // Speed in bits per second that the host has set on the line, when input and output
    // speed agree (an input speed of 0 means "same as output"); nothing when they differ or
    // the speed is not a standard one.
    std::optional<int> HostSpeed() const;

    // Bytes written to the master that the host has not read yet (the slave's input queue).
    std::size_t UnreadByHost() const;

    // Closes both ends: the host then sees the device vanish.
    void Close();

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_slavePath;
};

}  // namespace sonara4::sim
