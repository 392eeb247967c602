#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/session_state.h"

namespace sonara4::cli {

// The connection options shared by identify and download:
//   [--revision new|old] [--port N --baud B [--model SL4410|SL4420]] [--json]
// and download's [--recover].
struct LinkOptions {
    Revision revision = Revision::New;
    std::optional<int> port;  // given: direct connection
    int baud = 0;
    std::string model = "SL4410";
    bool json = false;
    bool recover = false;
};

// nullopt, with the message in error, when the arguments are wrong.
std::optional<LinkOptions> ParseLinkOptions(const std::vector<std::string>& args, bool allowRecover,
                                            std::string& error);

// The session state of a command run in the current directory as the working folder:
// auto-detection without --port, else the port and speed given. The handshake is the
// FLOW_CTRL of port.ini when the working folder has one, else none.
void PrepareSession(const LinkOptions& options, SessionState& state);

// The usage lines of the connection options.
extern const char* const kLinkOptionsUsage;

}  // namespace sonara4::cli
