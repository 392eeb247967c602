// sonara4-cli identify: connects to the instrument and tells which one answered.
#include <iostream>

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_link_runtime.h"
#include "base/json_writer.h"

namespace sonara4::cli {
namespace {

// Why no instrument connected, in the JSON answer.
const char* ReasonOf(ConnectOutcome outcome)
{
    // Connected leaves the switch and gives the empty text, which RunIdentify never prints: it
    // asks for a reason only after a failed connect. With no default branch, a compiler can warn
    // when ConnectOutcome gains a value that has no text here.
    switch (outcome) {
    case ConnectOutcome::NotResponding: return "no instrument answered";
    case ConnectOutcome::NotRecognized: return "the answer named no known instrument";
    case ConnectOutcome::OpenFailed: return "the port could not be opened";
    case ConnectOutcome::Connected: break;
    }
    return "";
}

// kLinkOptionsUsage is a constant pointer to a literal, so it is set before this string is built
// at start-up, although it lives in another file. The string must stay above kRegistration, which
// uses it and is initialised after it in declaration order.
const std::string kUsage = std::string(
    "Usage: sonara4-cli identify [--revision new|old] [--port N --baud B [--model SL4410|SL4420]] [--json]\n"
    "\n"
    "Connects to the instrument as the Connect command does and prints the model, port,\n"
    "speed and firmware found. Messages go to stderr; exit 1 when no instrument connects.\n"
    "  --json              {\"connected\": true, \"model\", \"port\", \"baud\", \"firmware\", \"messages\"}\n"
    "                      or, when none connects, {\"connected\": false, \"reason\", \"messages\"}\n") +
    kLinkOptionsUsage;

int RunIdentify(const std::vector<std::string>& args)
{
    std::string error;
    const auto options = ParseLinkOptions(args, false, error);
    if (!options) return UsageError("identify", error, kUsage);

    // The false makes CliPrompts answer every yes/no question with no and every OK/Cancel question
    // with Cancel.
    LinkRuntime link(*options, false);
    const ConnectOutcome outcome = link.connection.Connect();
    JsonWriter messages;
    // Taken before the outcome is tested, so that both JSON answers carry the messages of the
    // attempt. Anything reported by the later Disconnect is not among them.
    messages.StringArray(link.Messages());
    if (outcome != ConnectOutcome::Connected) {
        if (options->json)
            std::cout << "{\"connected\":false,\"reason\":" << JsonWriter::Quote(ReasonOf(outcome))
                      << ",\"messages\":" << messages.Text() << "}\n";
        return kExitFailure;
    }
    const auto& firmware = link.connection.Firmware();
    if (options->json) {
        // The object is put together by hand, so each text has to pass through Quote; port and
        // baud go out as bare numbers. An instrument without a firmware text gives the JSON null,
        // not a quoted word.
        std::cout << "{\"connected\":true,\"model\":" << JsonWriter::Quote(link.state.m_strModel)
                  << ",\"port\":" << link.state.m_port.m_nComPort << ",\"baud\":" << link.state.m_port.m_nBaudRate
                  << ",\"firmware\":" << (firmware ? JsonWriter::Quote(*firmware) : std::string("null"))
                  << ",\"messages\":" << messages.Text() << "}\n";
    } else {
        std::cout << "connected: " << link.state.m_strModel << " on COM" << link.state.m_port.m_nComPort << " ("
                  << link.channel.DevicePath() << ") at " << link.state.m_port.m_nBaudRate << " bit/s\n";
        if (firmware) std::cout << "firmware: " << *firmware << '\n';
    }
    // Comes after the printing, so that the model, device path and firmware are read while the
    // connection still stands.
    link.connection.Disconnect();
    return kExitOk;
}

const CommandRegistration kRegistration({"identify", "connect to the instrument and identify it", kUsage, RunIdentify});

}  // namespace
}  // namespace sonara4::cli
