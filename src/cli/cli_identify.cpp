// sonara4-cli identify: connects to the instrument and tells which one answered.
#include <iostream>

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_link_runtime.h"
#include "cli/json_writer.h"

namespace sonara4::cli {
namespace {

const std::string kUsage = std::string(
    "Usage: sonara4-cli identify [--revision new|old] [--port N --baud B [--model SL4410|SL4420]] [--json]\n"
    "\n"
    "Connects to the instrument as the Connect command does and prints the model, port,\n"
    "speed and firmware found. Messages go to stderr; exit 1 when no instrument connects.\n"
    "  --json              {\"connected\", \"model\", \"port\", \"baud\", \"firmware\", \"messages\"}\n") +
    kLinkOptionsUsage;

int RunIdentify(const std::vector<std::string>& args)
{
    std::string error;
    const auto options = ParseLinkOptions(args, false, error);
    if (!options) return UsageError("identify", error, kUsage);

    LinkRuntime link(*options, false);
    if (link.connection.Connect() != ConnectOutcome::Connected) return kExitFailure;
    const auto& firmware = link.connection.Firmware();
    if (options->json) {
        JsonWriter messages;
        messages.StringArray(link.Messages());
        std::cout << "{\"connected\":true,\"model\":" << JsonWriter::Quote(link.state.m_strModel)
                  << ",\"port\":" << link.state.port.m_nComPort << ",\"baud\":" << link.state.port.m_nBaudRate
                  << ",\"firmware\":" << (firmware ? JsonWriter::Quote(*firmware) : std::string("null"))
                  << ",\"messages\":" << messages.Text() << "}\n";
    } else {
        std::cout << "connected: " << link.state.m_strModel << " on COM" << link.state.port.m_nComPort << " ("
                  << link.channel.DevicePath() << ") at " << link.state.port.m_nBaudRate << " bit/s\n";
        if (firmware) std::cout << "firmware: " << *firmware << '\n';
    }
    link.connection.Disconnect();
    return kExitOk;
}

const CommandRegistration kRegistration({"identify", "connect to the instrument and identify it", kUsage, RunIdentify});

}  // namespace
}  // namespace sonara4::cli
