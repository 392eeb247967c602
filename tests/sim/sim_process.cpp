/*
 * Runs a program as a child process with its standard output on a pipe, takes the first line as
 * the slave path, and later signals and reaps the child. WaitExit stores the result in m_status
 * once the child is reaped; from then on Signal and the destructor leave the process id alone, as
 * the system may give it to another process.
 */
#include "sim_process.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

SimProcess::SimProcess(const std::vector<std::string>& args)
{
    int out[2];
    if (::pipe(out) != 0) return;
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(SL44_SIM_PATH));
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(SL44_SIM_PATH, argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    // The first line on the program's standard output is the slave path.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string line;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd fd{out[0], POLLIN, 0};
        // Waits in steps of 100 ms so that the deadline is checked even when nothing is printed.
        if (::poll(&fd, 1, 100) <= 0) continue;
        char c;
        // Output that ends before a newline leaves the path empty; a partial line is not used.
        if (::read(out[0], &c, 1) != 1) break;
        if (c == '\n') {
            m_slavePath = line;
            break;
        }
        line += c;
    }
    ::close(out[0]);
}

SimProcess::~SimProcess()
{
    if (m_pid > 0 && !m_status) {
        Signal(SIGTERM);
        if (!WaitExit(std::chrono::seconds(5))) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
}

void SimProcess::Signal(int signal) const
{
    if (m_pid > 0 && !m_status) ::kill(m_pid, signal);
}

std::optional<int> SimProcess::WaitExit(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!m_status && m_pid > 0) {
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            // Death by a signal is reported as 128 plus its number, so SIGTERM, 15, gives 143.
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return m_status;
}
