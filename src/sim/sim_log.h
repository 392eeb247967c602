#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

namespace sonara4::sim {

// The simulator's log: every line starts with the wall-clock time and the seconds since
// start. Host bytes are written with control characters spelled out (<CR>, <LF>, <xx>);
// what the simulator sends is summarised. Each line is flushed at once so that a test can
// read the log while the simulator runs. Without a file, nothing is written.
class SimLog {
public:
    SimLog() = default;
    ~SimLog();
    SimLog(const SimLog&) = delete;
    SimLog& operator=(const SimLog&) = delete;

    bool Open(const std::string& path, std::string& error);
    void HostBytes(std::string_view bytes);
    void Event(std::string_view text);

    // "Y<CR><LF>" for the bytes Y, CR, LF.
    static std::string Printable(std::string_view bytes);

private:
    void Write(std::string_view text);

    std::FILE* m_file = nullptr;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

}  // namespace sonara4::sim
