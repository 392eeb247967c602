#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sonara4::cli {

// Exit codes of sonara4-cli.
// kExitIncomplete: download wrote its session file, but the dump was cut off before its
// end (the line went, Ctrl-C, or the data stopped inside a line or a report).
enum ExitCode : int { kExitOk = 0, kExitFailure = 1, kExitUsage = 2, kExitIncomplete = 3 };

// One subcommand of sonara4-cli. Each lives in its own file and registers itself with a
// static CommandRegistration, so adding a subcommand touches no other file.
struct Command {
    std::string name;     // "list", "report", ...
    std::string summary;  // one line for the tool's --help
    std::string usage;    // full text for "<name> --help"
    // args: the arguments after the subcommand name. Data goes to stdout, messages to
    // stderr; returns an ExitCode.
    std::function<int(const std::vector<std::string>& args)> run;
};

std::vector<Command>& Commands();

// Runs the registered command that args[0] names with the arguments after it ("--help"
// among them prints its usage instead). nullopt when no registered command has that name.
std::optional<int> RunRegisteredCommand(const std::vector<std::string>& args);

struct CommandRegistration {
    explicit CommandRegistration(Command command) { Commands().push_back(std::move(command)); }
};

}  // namespace sonara4::cli
