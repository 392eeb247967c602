/*
 * Turns the connection options of a command line into a LinkOptions and then into the session
 * state the link starts from. ParseLinkOptions checks the words and stops at the first error,
 * leaving its text for the caller to print with the usage. PrepareSession runs afterwards on
 * options that passed, and does not check them again. Whether a port was given is the one fact
 * that decides between a direct connection and a search.
 */
#include "cli/cli_link_options.h"

#include <filesystem>

#include "app/settings_files.h"
#include "base/user_prompts.h"
#include "cli/cli_args.h"

namespace sonara4::cli {

const char* const kLinkOptionsUsage =
    "  --revision new|old  instrument hardware revision (default new)\n"
    "  --port N            connect to COMN directly at --baud B, without searching;\n"
    "                      without it COM1 and COM2 are searched at every speed\n"
    "  --baud B            line speed of the direct connection\n"
    "  --model SL4410|SL4420  the model when the program asks for it: direct connection,\n"
    "                      and the old revision's search (default SL4410)\n"
    "  --json              print the result as JSON on stdout\n"
    "COMn is the device named by the environment variable SONARA4_COMn, else by a line\n"
    "COMn=/dev/... of devices.ini in the current directory, else /dev/ttyS(n-1).\n";

std::optional<LinkOptions> ParseLinkOptions(const std::vector<std::string>& args, bool allowRecover,
                                            std::string& error)
{
    std::set<std::string> flags{"--json"};
    // Where recovery is not allowed, --recover is left out of the known flags, so the parser
    // treats it like any other unknown option.
    if (allowRecover) flags.insert("--recover");
    const auto parsed = ParseArgs(args, {"--revision", "--port", "--baud", "--model"}, flags, error);
    if (!parsed) return std::nullopt;
    if (!parsed->positional.empty()) {
        error = "unexpected argument " + parsed->positional.front();
        return std::nullopt;
    }
    LinkOptions options;
    if (parsed->Has("--revision")) {
        const auto revision = ParseRevision(parsed->Value("--revision"));
        if (!revision) {
            error = "--revision must be new or old";
            return std::nullopt;
        }
        options.revision = *revision;
    }
    // Port and speed are accepted only as a pair: "--port 3 --baud 9600" gives port 3 and baud
    // 9600, while either one alone is an error. A baud of 0 in the result therefore means that no
    // port was given.
    if (parsed->Has("--port")) {
        options.port = PositiveNumber(parsed->Value("--port"));
        const auto baud = PositiveNumber(parsed->Value("--baud"));
        if (!options.port || !baud) {
            error = "--port needs a port number and --baud a speed";
            return std::nullopt;
        }
        options.baud = *baud;
    } else if (parsed->Has("--baud")) {
        error = "--baud goes with --port";
        return std::nullopt;
    }
    if (parsed->Has("--model")) {
        options.model = parsed->Value("--model");
        if (options.model != "SL4410" && options.model != "SL4420") {
            error = "--model must be SL4410 or SL4420";
            return std::nullopt;
        }
    }
    options.json = parsed->flags.count("--json") > 0;
    options.recover = parsed->flags.count("--recover") > 0;
    return options;
}

void PrepareSession(const LinkOptions& options, SessionState& state)
{
    state.m_revision = options.revision;
    // The slash is needed because file names are appended directly: in /data the port file is
    // looked for as "/data/" followed by kPortFileName.
    state.m_strWorkDir = std::filesystem::current_path().string() + "/";
    state.m_port.m_strFlowCtrl = "N";
    if (std::filesystem::exists(state.m_strWorkDir + kPortFileName)) {
        // The file is read into a scratch session, so that only its handshake reaches the real
        // one; a port, speed or other setting stored there cannot override the command line. The
        // separate prompts keep the reader's messages out of those the command records.
        SessionState fromFile;
        fromFile.m_strWorkDir = state.m_strWorkDir;
        QuietPrompts silent;
        readPortFile(fromFile, silent);
        state.m_port.m_strFlowCtrl = fromFile.m_port.m_strFlowCtrl;
    }
    state.m_port.m_nDataBits = 8;
    // The port is optional, so this is true exactly when none was given. Port and speed are then
    // left as the state had them.
    state.m_port.m_bAutoDetect = !options.port;
    if (options.port) {
        state.m_port.m_nComPort = *options.port;
        state.m_port.m_nBaudRate = options.baud;
    }
}

}  // namespace sonara4::cli
