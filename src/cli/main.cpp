// sonara4-cli with every command: the data and link layers of Sonara4 without a window.
// The installed sonara4-cli (quick_start_main.cpp) runs its Qt-free commands itself and
// hands every other command line to this program.
#include <algorithm>
#include <iostream>

#include "cli/cli_command.h"

namespace {

void PrintHelp(std::ostream& out)
{
    out << "Usage: sonara4-cli <command> [options]\n\nCommands:\n";
    auto commands = sonara4::cli::Commands();
    std::sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const auto& c : commands) out << "  " << c.name << std::string(16 - std::min<size_t>(15, c.name.size()), ' ') << c.summary << "\n";
    out << "\n'sonara4-cli <command> --help' shows the options of a command.\n";
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace sonara4::cli;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        PrintHelp(std::cerr);
        return kExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintHelp(std::cout);
        return kExitOk;
    }
    if (const auto code = RunRegisteredCommand(args)) return *code;
    std::cerr << "sonara4-cli: unknown command '" << args[0] << "'\n";
    PrintHelp(std::cerr);
    return kExitUsage;
}
