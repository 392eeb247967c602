#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sonara4::cli {

// The arguments of one subcommand: positional words, options with a value
// ("--name value" or "--name=value") and flags.
struct ParsedArgs {
    std::vector<std::string> positional;
    std::map<std::string, std::string> values;
    std::set<std::string> flags;

    bool Has(const std::string& name) const { return values.count(name) || flags.count(name); }
    std::string Value(const std::string& name, const std::string& fallback = {}) const;
};

// Splits args by the option names a command knows. nullopt, with a message in error,
// for an unknown option or an option without its value.
std::optional<ParsedArgs> ParseArgs(const std::vector<std::string>& args,
                                    const std::set<std::string>& valueOptions,
                                    const std::set<std::string>& flagOptions, std::string& error);

// A decimal integer from 1 to INT_MAX, or nullopt.
std::optional<int> PositiveNumber(const std::string& text);

// Prints "sonara4-cli <command>: <message>" and the usage to stderr; returns kExitUsage.
int UsageError(const std::string& command, const std::string& message, const std::string& usage);

}  // namespace sonara4::cli
