#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// The simulator program running in a child process. The constructor starts it and reads
// the slave path it prints; the destructor ends it with SIGTERM if it still runs.
class SimProcess {
public:
    explicit SimProcess(const std::vector<std::string>& args);
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // Empty when the program printed no path (it failed to start).
    const std::string& SlavePath() const { return m_slavePath; }
    void Signal(int signal) const;
    // The exit status when the program ends within the time, else nothing.
    std::optional<int> WaitExit(std::chrono::milliseconds timeout);

private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
    std::string m_slavePath;
};
