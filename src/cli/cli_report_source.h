#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/cli_args.h"
#include "data/report.h"
#include "data/report_kind.h"

namespace sonara4::cli {

// A report of a session file named on the command line of the output commands (export,
// print): FILE --section N [--mode history|statistics] [--revision new|old].
struct LoadedReport {
    std::string path;
    std::string model;
    int section = 0;
    Report report;
};

// Parses the arguments of an output command: the report options, "-o" / "--output OUT",
// "--force" and the command's own options. nullopt with error set for an unknown option.
std::optional<ParsedArgs> ParseOutputCommandArgs(std::vector<std::string> args, std::set<std::string> valueOptions,
                                                 std::set<std::string> flagOptions, std::string& error);

// Loads the report the arguments name. nullopt after printing the error (a usage error
// or a file / section error) to stderr; exitCode is then the code to return. The
// parser's messages go to stderr. A command that draws the report and shows no table
// passes tableText false: a Leq history then keeps its numbers without the table's rows.
std::optional<LoadedReport> LoadReportFromArgs(const std::string& command, const ParsedArgs& args,
                                               const std::string& usage, int& exitCode, bool tableText = true);

}  // namespace sonara4::cli
