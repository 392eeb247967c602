#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace sonara4::testing {

// A program run in a child process with its own working folder and extra environment;
// stdout and stderr go to files that the test reads afterwards.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& args, const std::string& workDir,
                 const std::map<std::string, std::string>& env = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit code once the program ended within the time (-1 for a signal); nothing
    // when it still runs.
    std::optional<int> Wait(std::chrono::milliseconds timeout);
    void Signal(int signal) const;
    // The first line the program wrote to stdout, waiting for it up to the time given.
    std::string FirstLine(std::chrono::milliseconds timeout) const;

    std::string Stdout() const;
    std::string Stderr() const;

private:
    pid_t m_pid = -1;
    std::optional<int> m_exit;
    std::string m_out;
    std::string m_err;
};

// Runs a program to its end (at most the time given) and returns its exit code.
struct RunResult {
    int exitCode = -2;
    std::string out;
    std::string err;
};
RunResult RunToEnd(const std::string& program, const std::vector<std::string>& args, const std::string& workDir,
                   const std::map<std::string, std::string>& env, std::chrono::milliseconds timeout);

}  // namespace sonara4::testing
