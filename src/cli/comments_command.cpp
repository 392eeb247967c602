// sonara4-cli comments: read or store the comments of a session file.
#include <iostream>

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_prompts.h"
#include "base/json_writer.h"
#include "data/comments_store.h"

namespace sonara4::cli {
namespace {

// A plain literal, unlike the usage of identify, because nothing is joined to it; it needs no
// building at start-up before kRegistration uses it.
const char* const kUsage =
    "Usage: sonara4-cli comments FILE [--json]\n"
    "       sonara4-cli comments FILE --set TEXT\n"
    "\n"
    "Shows the comments stored in a session file, or stores TEXT as its comments the way\n"
    "the comments dialog does: a line break is inserted every 100 characters, and a text\n"
    "that would put four slashes in a row on one line (the file's comments marker) is\n"
    "refused with the reason. The session file is replaced as a whole\n"
    "through a temporary file beside it; files that are not sessions are left alone.\n"
    "  --json      {\"comment\", \"channel_description\"} on stdout (CR LF kept)\n"
    "  --set TEXT  store TEXT as the comments\n";

// Standard output gets only the answer, since CliPrompts sends the reader's messages to stderr.
// GetFileComments returns the comment and fills description on the way.
int Show(const std::string& path, bool asJson)
{
    CliPrompts prompts(std::cerr);
    std::string description;
    const std::string comment = GetFileComments(path, description, prompts);
    if (description == "-1") return kExitFailure;  // the file could not be read
    if (asJson) {
        JsonWriter json;
        json.BeginObject().Key("comment").String(comment).Key("channel_description").String(description).EndObject();
        std::cout << json.Text() << '\n';
    } else {
        // Written without an added line break, so that redirected output holds the comment as it
        // was read.
        std::cout << comment;
    }
    return kExitOk;
}

// The line breaks go in before the text is handed over, so SetFileComments judges and stores the
// broken lines, not the text as typed. A refusal shows up as exit code 1, with its message on
// stderr through prompts.
int Store(const std::string& path, const std::string& text)
{
    CliPrompts prompts(std::cerr);
    const std::string comment = BreakCommentLines(text);
    return SetFileComments(path, "", comment, prompts) ? kExitOk : kExitFailure;
}

int RunComments(const std::vector<std::string>& args)
{
    std::string error;
    const auto parsed = ParseArgs(args, {"--set"}, {"--json"}, error);
    if (!parsed) return UsageError("comments", error, kUsage);
    if (parsed->positional.size() != 1) return UsageError("comments", "expected one FILE", kUsage);
    // Storing prints no JSON answer, so the pair is refused rather than --json being ignored.
    if (parsed->Has("--set") && parsed->Has("--json"))
        return UsageError("comments", "--set and --json exclude each other", kUsage);
    const std::string& path = parsed->positional[0];
    // The presence of --set decides, not its value: an empty TEXT still goes to Store and does not
    // turn the call into a display.
    if (parsed->Has("--set")) return Store(path, parsed->Value("--set"));
    return Show(path, parsed->flags.count("--json") > 0);
}

const CommandRegistration kRegistration({"comments", "show or store the comments of a session file", kUsage,
                                         RunComments});

}  // namespace
}  // namespace sonara4::cli
