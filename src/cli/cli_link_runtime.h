#pragma once

#include <QCoreApplication>

#include <iostream>
#include <memory>

#include "cli/cli_link_options.h"
#include "cli/cli_link_prompts.h"
#include "cli/cli_prompts.h"
#include "app/session_state.h"
#include "link/connection.h"
#include "link/qt/qt_link_clock.h"
#include "link/qt/qt_serial_channel.h"

namespace sonara4::cli {

// What identify and download run on: an event loop, the serial channel, the link clock,
// the prompts and the session state of one command run in the current directory.
struct LinkRuntime {
    explicit LinkRuntime(const LinkOptions& options, bool answerYes);

    std::unique_ptr<QCoreApplication> app;
    QtSerialChannel channel;
    QtLinkClock clock;
    CliPrompts prompts;
    CliLinkPrompts linkPrompts;
    SessionState state;
    Connection connection;

    // The texts of every message shown so far.
    std::vector<std::string> Messages() const;
};

}  // namespace sonara4::cli
