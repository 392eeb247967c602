/*
 * Keeps the list of subcommands and runs the first one whose name matches.
 */
#include "cli/cli_command.h"

#include <algorithm>
#include <iostream>

namespace sonara4::cli {

std::vector<Command>& Commands()
{
    // Built on the first call, so registrations made during static initialization find it ready
    // whatever order the files are initialized in.
    static std::vector<Command> commands;
    return commands;
}

std::optional<int> RunRegisteredCommand(const std::vector<std::string>& args)
{
    if (args.empty()) return std::nullopt;
    for (const Command& c : Commands()) {
        if (c.name != args[0]) continue;
        std::vector<std::string> rest(args.begin() + 1, args.end());
        if (std::find(rest.begin(), rest.end(), "--help") != rest.end()) {
            std::cout << c.usage;
            return kExitOk;
        }
        return c.run(rest);
    }
    return std::nullopt;
}

}  // namespace sonara4::cli
