#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>

namespace sonara4::testing {

struct WriteOutcome {
    bool ok = false;
    std::string error;
};

// Runs write in a child process whose files cannot grow past limitBytes, so that every
// write beyond fails as on a full disk; returns what write returned and its error text.
inline WriteOutcome WriteOnAFullDisk(long limitBytes, const std::function<bool(std::string& error)>& write)
{
    int channel[2];
    if (::pipe(channel) != 0) return {true, "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        const bool ok = write(error);
        if (::write(channel[1], error.data(), error.size()) < 0) ::_exit(2);
        ::_exit(ok ? 0 : 1);
    }
    ::close(channel[1]);
    WriteOutcome outcome;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) outcome.error.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    outcome.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return outcome;
}

}  // namespace sonara4::testing
