// sonara4-cli list: the report list of a session file.
#include <iostream>

#include "app/session_document.h"
#include "base/revision.h"
#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_prompts.h"
#include "cli/report_list_output.h"

namespace sonara4::cli {
namespace {

// Checks the command line, reads the session file into a document and prints that document's
// report list as text or JSON. Messages go to standard error, which keeps standard output for the
// list itself.
const char* const kUsage =
    "Usage: sonara4-cli list FILE [--revision new|old] [--json]\n"
    "\n"
    "Lists the reports of a session file, three rows per section (section, program,\n"
    "date), as the report list shows them.\n"
    "  --revision new|old  instrument revision (both list the same way)\n"
    "  --json              {\"model\", \"rows\", \"current_program\"} on stdout\n";

int RunList(const std::vector<std::string>& args)
{
    std::string error;
    const auto parsed = ParseArgs(args, {"--revision"}, {"--json"}, error);
    if (!parsed) return UsageError("list", error, kUsage);
    if (parsed->positional.size() != 1) return UsageError("list", "expected one FILE", kUsage);
    // The revision is checked for spelling and then dropped, as the list does not depend on it.
    if (parsed->Has("--revision") && !ParseRevision(parsed->Value("--revision")))
        return UsageError("list", "--revision must be new or old", kUsage);
    const std::string& path = parsed->positional[0];

    CliPrompts prompts(std::cerr);
    // An empty file name passes the count check above, so it is answered here as a file that
    // cannot be opened, not as a usage error.
    if (path.empty()) {
        prompts.ShowMessage("Error : unable to open Dump File", MessageIcon::Error);
        return kExitFailure;
    }
    // The document works on this session and these prompts, so both are declared before it and
    // outlive it.
    SessionState session;
    SessionDocument document(session, prompts);
    if (!document.Read(path)) return kExitFailure;
    PrintReportList(document, parsed->flags.count("--json") > 0);
    return kExitOk;
}

const CommandRegistration kRegistration({"list", "list the reports of a session file", kUsage, RunList});

}  // namespace
}  // namespace sonara4::cli
