#pragma once

#include <string>
#include <vector>

namespace sonara4::sim {

// Turns SIGTERM, SIGINT and SIGUSR1 into bytes on a pipe, so the event loop can wait for
// signals and line data in one poll. SIGPIPE is ignored.
class SignalPipe {
public:
    bool Install(std::string& error);
    int ReadFd() const;
    // The signals that arrived since the last call, in order.
    std::vector<int> Drain();
};

}  // namespace sonara4::sim
