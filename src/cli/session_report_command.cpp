// sonara4-cli session-report: one PDF of a whole session.
#include <iostream>

#include "base/revision.h"
#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_gui_application.h"
#include "cli/cli_prompts.h"
#include "print/qt/list_printer.h"
#include "session_report/qt/session_report_pdf.h"

namespace sonara4::cli {
namespace {

const char* const kUsage =
    "Usage: sonara4-cli session-report FILE -o OUT.pdf [--tables] [--revision new|old] [--force]\n"
    "\n"
    "Writes one PDF of the whole session: a first page with the instrument, its firmware,\n"
    "the download date, the comments and the list of reports, then every report in the\n"
    "order of the list with its header values and its graph or chart; a Leq history also\n"
    "with the numbers of the whole report, the periods excluded in FILE.marks and the clock\n"
    "hours. Every page says \"Page n of m\", the session file's name and the date.\n"
    "  -o, --output OUT    the PDF to write; - writes it to the standard output\n"
    "  --tables            add the full table of every report (a long history gives\n"
    "                      thousands of pages)\n"
    "  --revision new|old  instrument revision whose layout the file has (default new)\n"
    "  --force             replace OUT when it exists (never FILE itself)\n"
    "No display is needed. OUT is written whole or not at all, and only a regular file is\n"
    "replaced. Exit codes: 0 written, 1 error, 2 usage error.\n";

// Settles the command line first, then gathers the options and hands the work to
// WriteSessionReportPdf. FILE is not read here, so a problem with its contents comes back through
// prompts and error.
int RunSessionReport(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    // The short spelling is rewritten in a copy of the arguments, so that a single lookup of
    // --output finds the path whichever form was typed.
    for (std::string& a : args)
        if (a == "-o") a = "--output";
    std::string error;
    const auto parsed = ParseArgs(args, {"--output", "--revision"}, {"--tables", "--force"}, error);
    if (!parsed) return UsageError("session-report", error, kUsage);
    if (parsed->positional.size() != 1) return UsageError("session-report", "expected one FILE", kUsage);
    const std::string out = parsed->Value("--output");
    if (out.empty()) return UsageError("session-report", "-o OUT.pdf is required", kUsage);
    // Without the option the text "new" is parsed like a typed value, so the default takes the
    // same path.
    const auto revision = ParseRevision(parsed->Value("--revision", "new"));
    if (!revision) return UsageError("session-report", "--revision must be new or old", kUsage);
    const std::string& path = parsed->positional[0];

    CliPrompts prompts(std::cerr);
    if (path.empty()) {
        prompts.ShowMessage("Error : unable to open Dump File", MessageIcon::Error);
        return kExitFailure;
    }
    SessionReportOptions options;
    options.withTables = parsed->Has("--tables");
    options.revision = *revision;
    options.pdf.output.replaceExisting = parsed->Has("--force");
    // The writer is told which file is being read, as the usage text promises that OUT never
    // replaces FILE itself, even with --force.
    options.pdf.output.inputs = {path};
    // The time is taken once and passed along, so the whole document carries one date even when
    // writing it takes long.
    options.time = CurrentPrintTime();
    // Qt needs its application object for fonts and text painting. The variable is not used again
    // but must live until the PDF is written, so it cannot be dropped or moved into an inner
    // scope.
    const auto app = StartGuiApplication();
    if (!WriteSessionReportPdf(path, out, options, {}, prompts, error)) {
        // An empty error adds no line here, but the command still ends with the failure code.
        if (!error.empty()) std::cerr << "sonara4-cli session-report: " << error << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

const CommandRegistration kRegistration({"session-report", "one PDF of a whole session", kUsage, RunSessionReport});

}  // namespace
}  // namespace sonara4::cli
