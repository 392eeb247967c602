/*
 * Sorts a subcommand's words into positional words, values and flags in one pass from left to
 * right, and stops at the first word it cannot place. The option names are matched and stored with
 * their dashes.
 */
#include "cli/cli_args.h"

#include <climits>
#include <iostream>

#include "cli/cli_command.h"

namespace sonara4::cli {

std::string ParsedArgs::Value(const std::string& name, const std::string& fallback) const
{
    const auto it = values.find(name);
    return it == values.end() ? fallback : it->second;
}

std::optional<ParsedArgs> ParseArgs(const std::vector<std::string>& args,
                                    const std::set<std::string>& valueOptions,
                                    const std::set<std::string>& flagOptions, std::string& error)
{
    ParsedArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" and an empty word are positional; "-5" is looked up as an option.
        if (a.size() < 2 || a[0] != '-') {
            parsed.positional.push_back(a);
            continue;
        }
        std::string name = a;
        std::optional<std::string> inlineValue;
        // Only "--" options split, at the first '=': "--a=b=c" gives the name "--a" and the value
        // "b=c".
        if (const auto eq = a.find('='); eq != std::string::npos && a.rfind("--", 0) == 0) {
            name = a.substr(0, eq);
            inlineValue = a.substr(eq + 1);
        }
        if (valueOptions.count(name)) {
            if (inlineValue) {
                parsed.values[name] = *inlineValue;
            } else if (i + 1 < args.size()) {
                // The next word is taken even when it starts with '-'. A repeated option keeps its
                // last value.
                parsed.values[name] = args[++i];
            } else {
                error = "option " + name + " needs a value";
                return std::nullopt;
            }
        } else if (flagOptions.count(name) && !inlineValue) {
            parsed.flags.insert(name);
        } else {
            // A flag given with "=value" ends here too.
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return parsed;
}

std::optional<int> PositiveNumber(const std::string& text)
{
    // INT_MAX has ten digits, and ten digits always fit in long long, so the range can be checked
    // after the loop.
    if (text.empty() || text.size() > 10) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

int UsageError(const std::string& command, const std::string& message, const std::string& usage)
{
    std::cerr << "sonara4-cli " << command << ": " << message << "\n\n" << usage;
    return kExitUsage;
}

}  // namespace sonara4::cli
