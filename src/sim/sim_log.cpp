/*
 * Writes time-stamped text lines to a file; HostBytes and Event both end in Write, which does
 * nothing until Open has succeeded. The destructor closes the file.
 */
#include "sim/sim_log.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace sonara4::sim {

SimLog::~SimLog()
{
    if (m_file) std::fclose(m_file);
}

bool SimLog::Open(const std::string& path, std::string& error)
{
    m_file = std::fopen(path.c_str(), "w");
    if (!m_file) {
        error = "--log: cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

std::string SimLog::Printable(std::string_view bytes)
{
    std::string text;
    // Unsigned, so that byte 0x80 is formatted as 80 and not as a sign-extended negative number.
    for (unsigned char c : bytes) {
        if (c == '\r') {
            text += "<CR>";
        } else if (c == '\n') {
            text += "<LF>";
        } else if (c < 0x20 || c >= 0x7f || c == '<') {
            // The escape needs four characters and the NUL. A literal < becomes <3C>, so it can't
            // be confused with the start of an escape.
            char hex[8];
            std::snprintf(hex, sizeof hex, "<%02X>", c);
            text += hex;
        } else {
            text += static_cast<char>(c);
        }
    }
    return text;
}

void SimLog::HostBytes(std::string_view bytes)
{
    Write("host> " + Printable(bytes));
}

void SimLog::Event(std::string_view text)
{
    Write(text);
}

void SimLog::Write(std::string_view text)
{
    if (!m_file) return;
    const auto wall = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(wall);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(wall.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%H:%M:%S", &local);
    // The steady clock keeps the elapsed time right when the wall clock is set.
    const double sinceStart = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    // The length is passed because a string_view need not end in NUL.
    std::fprintf(m_file, "%s.%03lld +%.3fs %.*s\n", stamp, static_cast<long long>(millis), sinceStart,
                 static_cast<int>(text.size()), text.data());
    std::fflush(m_file);
}

}  // namespace sonara4::sim
