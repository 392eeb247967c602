/*
 * Gives the output commands a common way from their arguments to a loaded report.
 * ParseOutputCommandArgs adds the shared options to those of the command, and LoadReportFromArgs
 * checks the values, opens the file and loads the section. Arguments are all checked before the
 * file is touched, so a wrong option is reported as a usage error even when the file is missing
 * too.
 */
#include "cli/cli_report_source.h"

#include <iostream>

#include "base/revision.h"
#include "cli/cli_command.h"
#include "data/dump_frame.h"
#include "data/session_file_commands.h"
#include "base/text_line_reader.h"

namespace sonara4::cli {

std::optional<ParsedArgs> ParseOutputCommandArgs(std::vector<std::string> args, std::set<std::string> valueOptions,
                                                 std::set<std::string> flagOptions, std::string& error)
{
    // Both spellings become one before parsing, so that commands look up --output only.
    for (auto& a : args)
        if (a == "-o") a = "--output";
    valueOptions.insert({"--section", "--mode", "--revision", "--output"});
    flagOptions.insert("--force");
    return ParseArgs(args, valueOptions, flagOptions, error);
}

std::optional<LoadedReport> LoadReportFromArgs(const std::string& command, const ParsedArgs& args,
                                               const std::string& usage, int& exitCode, bool tableText)
{
    // Set ahead of the checks, so that each early return below carries the usage code. It changes
    // to the failure code once the arguments are good, and to success only at the end.
    exitCode = kExitUsage;
    if (args.positional.size() != 1) {
        UsageError(command, "expected one FILE", usage);
        return std::nullopt;
    }
    const auto section = PositiveNumber(args.Value("--section"));
    if (!section) {
        UsageError(command, "--section N (a number from 1) is required", usage);
        return std::nullopt;
    }
    const std::string mode = args.Value("--mode", "history");
    if (mode != "history" && mode != "statistics") {
        UsageError(command, "--mode must be history or statistics", usage);
        return std::nullopt;
    }
    const auto revision = ParseRevision(args.Value("--revision", "new"));
    if (!revision) {
        UsageError(command, "--revision must be new or old", usage);
        return std::nullopt;
    }
    LoadedReport loaded;
    loaded.path = args.positional[0];
    loaded.section = *section;
    exitCode = kExitFailure;
    // Tried separately so that an unreadable file gets its own message and is not reported as a
    // missing section.
    if (!TextLineReader().Open(loaded.path)) {
        std::cerr << "Error : unable to open Dump File\n";
        return std::nullopt;
    }
    ParseContext ctx;
    ctx.revision = *revision;
    ctx.model = loaded.model = ReadSessionModel(loaded.path);
    ctx.historyRowTexts = tableText;
    // Statistics selects view 1 and so kStatisticsTable; history selects view 0 and kHistoryTable.
    const int leqView = mode == "statistics" ? 1 : 0;
    if (!LoadReport(loaded.path, *section, leqView == 1 ? kStatisticsTable : kHistoryTable, ctx, loaded.report)) {
        std::cerr << "sonara4-cli " << command << ": no section " << *section << " in " << loaded.path << '\n';
        return std::nullopt;
    }
    for (const auto& m : loaded.report.messages) std::cerr << m.text << '\n';
    exitCode = kExitOk;
    return loaded;
}

}  // namespace sonara4::cli
