// sonara4-cli save-selected: a new session file holding only some of the reports.
#include <algorithm>
#include <iostream>
#include <sstream>

#include "app/session_document.h"
#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_prompts.h"
#include "data/session_file_commands.h"

namespace sonara4::cli {
namespace {

const char* const kUsage =
    "Usage: sonara4-cli save-selected FILE --sections N[,N...] -o OUT.sal [--force]\n"
    "\n"
    "Writes OUT.sal with the lines before the first section of FILE (banner, comments)\n"
    "and the chosen sections, renumbered 1, 2, 3 ... in file order.\n"
    "  --sections LIST     section numbers, separated by commas\n"
    "  -o, --output OUT    the file to write; - writes it to the standard output\n"
    "  --force             replace OUT when it exists (never FILE itself)\n"
    "OUT is written whole or not at all, and only a regular file is replaced.\n"
    "Exit codes: 0 written, 1 error, 2 usage error.\n";

// Checks the command line before FILE is read, so a usage error does not depend on the file. The
// section numbers are then turned into the row strings that SaveSelected expects.
int RunSaveSelected(const std::vector<std::string>& args)
{
    std::string error;
    const auto parsed = ParseArgs(args, {"--sections", "-o", "--output"}, {"--force"}, error);
    if (!parsed) return UsageError("save-selected", error, kUsage);
    if (parsed->positional.size() != 1) return UsageError("save-selected", "expected one FILE", kUsage);
    // -o wins when both spellings are given; --output is only the fallback.
    const std::string out = parsed->Value("-o", parsed->Value("--output"));
    if (out.empty()) return UsageError("save-selected", "-o OUT.sal is required", kUsage);
    std::vector<int> sections;
    std::stringstream list(parsed->Value("--sections"));
    // A trailing comma adds no item, so "1,3," gives 1 and 3. An empty list gives none at all and
    // is caught by the check after the loop.
    for (std::string item; std::getline(list, item, ',');) {
        const auto n = PositiveNumber(item);
        if (!n) return UsageError("save-selected", "bad section number '" + item + "'", kUsage);
        sections.push_back(*n);
    }
    if (sections.empty()) return UsageError("save-selected", "--sections LIST is required", kUsage);
    // unique removes only equal neighbours, so the sort must come first: 3,1,3 becomes 1,3. The
    // sort also puts the sections in file order.
    std::sort(sections.begin(), sections.end());
    sections.erase(std::unique(sections.begin(), sections.end()), sections.end());
    const std::string& path = parsed->positional[0];

    CliPrompts prompts(std::cerr);
    SessionState session;
    SessionDocument document(session, prompts);
    if (path.empty() || !document.Read(path)) return kExitFailure;
    const std::vector<std::string>& rows = document.ReportRows();
    std::vector<std::string> selected;
    for (int n : sections) {
        // ReportRows holds three strings per report and sections count from 1, so section 1 starts
        // at index 0 and section 3 at index 6. With 6 strings, section 3 is refused.
        const std::size_t row = 3 * static_cast<std::size_t>(n - 1);
        if (row >= rows.size()) {
            std::cerr << "sonara4-cli save-selected: no section " << n << " in " << path << '\n';
            return kExitFailure;
        }
        // The first string of the three is what names the report to SaveSelected.
        selected.push_back(rows[row]);
    }
    // Reached only when all the chosen sections exist, so one wrong number means that nothing is
    // written.
    return document.SaveSelected(out, selected, parsed->Has("--force")) ? kExitOk : kExitFailure;
}

const CommandRegistration kRegistration({"save-selected", "save some reports of a session file to a new file",
                                         kUsage, RunSaveSelected});

}  // namespace
}  // namespace sonara4::cli
