/*
 * Builds the objects a link command needs and hands the connection its state, channel, clock and
 * prompts.
 */
#include "cli/cli_link_runtime.h"

#include <unistd.h>

namespace sonara4::cli {
namespace {

std::unique_ptr<QCoreApplication> MakeApplication()
{
    // Static because QCoreApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "sonara4-cli";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance()) return nullptr;
    return std::make_unique<QCoreApplication>(argc, argv);
}

}  // namespace

// Members are built in the order of the struct: the application before the channel and clock, the
// connection last.
LinkRuntime::LinkRuntime(const LinkOptions& options, bool answerYes)
    : app(MakeApplication()),
      prompts(std::cerr, answerYes),
      linkPrompts(std::cerr, options.model, ::isatty(STDERR_FILENO) != 0),
      connection(state, channel, clock, prompts, linkPrompts)
{
    PrepareSession(options, state);
}

std::vector<std::string> LinkRuntime::Messages() const
{
    std::vector<std::string> texts;
    for (const auto& entry : prompts.Entries())
        if (!entry.question) texts.push_back(entry.text);
    return texts;
}

}  // namespace sonara4::cli
