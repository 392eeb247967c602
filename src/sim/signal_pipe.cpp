/*
 * Passes signals from a handler to the event loop through one pipe shared by the whole process.
 * Install has to succeed before ReadFd gives a usable descriptor; Drain then turns the waiting
 * bytes back into signal numbers.
 */
#include "sim/signal_pipe.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace sonara4::sim {

namespace {

int g_pipe[2] = {-1, -1};

extern "C" void OnSignal(int signal)
{
    // write may change errno under the code that the signal interrupted.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const auto n = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

bool SignalPipe::Install(std::string& error)
{
    if (g_pipe[0] < 0) {
        if (::pipe(g_pipe) != 0) {
            error = std::string("pipe: ") + std::strerror(errno);
            return false;
        }
        // Were the write end blocking, a full pipe would hang the handler.
        for (int fd : g_pipe) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    struct sigaction action{};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGUSR1}) {
        if (::sigaction(signal, &action, nullptr) != 0) {
            error = std::string("sigaction: ") + std::strerror(errno);
            return false;
        }
    }
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}

int SignalPipe::ReadFd() const
{
    return g_pipe[0];
}

std::vector<int> SignalPipe::Drain()
{
    std::vector<int> signals;
    unsigned char buffer[64];
    ssize_t n;
    // The non-blocking read end returns -1 once the pipe is empty, which ends the loop.
    while ((n = ::read(g_pipe[0], buffer, sizeof buffer)) > 0)
        signals.insert(signals.end(), buffer, buffer + n);
    return signals;
}

}  // namespace sonara4::sim
