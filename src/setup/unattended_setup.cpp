/*
 * Runs the installation from command-line answers instead of wizard pages. ParseSetupCommandLine
 * turns the arguments into a SetupCommandLine and records the first problem in its error field;
 * RunUnattendedSetup refuses to start while that field is set. Otherwise it builds an
 * InstallChoice, makes the plan from it, runs the plan and finishes the installation. All messages
 * go through one StreamPrompts on the error stream.
 */
#include "setup/unattended_setup.h"

#include "setup/finish_install.h"
#include "setup/install_run.h"
#include "setup/stream_prompts.h"
#include "setup/wizard_rules.h"

namespace sonara4 {

namespace {

// Nobody watches the progress of an unattended run, and nobody waits for its pauses.
class SilentInstallView : public IInstallView {
public:
    void ShowStatus(const std::string&) override {}
    void Advance(int) override {}
    void Pause(int) override {}
};

// The value after an option; false (and the error set) when there is none.
bool TakeValue(const std::vector<std::string>& arguments, std::size_t& i, std::string& value, std::string& error)
{
    if (i + 1 >= arguments.size()) {
        error = arguments[i] + " needs a value";
        return false;
    }
    // Moves the caller's index onto the value, so the parsing loop does not take it for an option
    // next.
    value = arguments[++i];
    return true;
}

}  // namespace

SetupCommandLine ParseSetupCommandLine(const std::vector<std::string>& arguments)
{
    SetupCommandLine line;
    // A separate pass, because --unattended may stand anywhere and decides whether the other
    // arguments are looked at.
    for (const std::string& a : arguments) line.unattended = line.unattended || a == "--unattended";
    if (!line.unattended) return line;
    bool language = false, revision = false;
    // Stops at the first error, so the message names the earliest problem. When an option is
    // repeated, its last value counts.
    for (std::size_t i = 0; i < arguments.size() && line.error.empty(); ++i) {
        const std::string& a = arguments[i];
        std::string value;
        if (a == "--unattended") continue;
        if (a == "--desktop-shortcut") {
            line.desktopEntry = true;
        } else if (a == "--overwrite") {
            line.overwrite = true;
        } else if (a == "--language") {
            // The next argument is taken whatever it looks like: "--language --revision new"
            // reports that --language cannot be "--revision".
            if (!TakeValue(arguments, i, value, line.error)) break;
            language = value == "en" || value == "it";
            line.language = value == "en" ? SetupLanguage::English : SetupLanguage::Italian;
            if (!language) line.error = "--language is en or it, not " + value;
        } else if (a == "--revision") {
            if (!TakeValue(arguments, i, value, line.error)) break;
            revision = value == "new" || value == "old";
            line.revision = value == "new" ? Revision::New : Revision::Old;
            if (!revision) line.error = "--revision is new or old, not " + value;
        } else if (a == "--folder") {
            if (!TakeValue(arguments, i, value, line.error)) break;
            line.folder = value;
            if (value.empty()) line.error = "--folder needs a folder";
        } else {
            line.error = "unknown option " + a;
        }
    }
    // Checked only when nothing else was wrong, so a more specific message is not replaced by this
    // one.
    if (line.error.empty() && !language) line.error = "--language is required";
    if (line.error.empty() && !revision) line.error = "--revision is required";
    return line;
}

int RunUnattendedSetup(const SetupCommandLine& line, const std::filesystem::path& sourceFolder,
                       const UserFolders& user, std::ostream& err, const LibraryProbe& probe)
{
    if (!line.error.empty()) {
        err << "setupsa4: " << line.error << '\n' << kSetupUsage << '\n';
        return 1;
    }
    // The --overwrite flag becomes the answer to every question the installation asks, so without
    // it each one is answered No or Cancel.
    StreamPrompts prompts(err, line.overwrite);
    // Comes before the plan, since ProposedBaseFolder gives an empty path without a home folder.
    // It also stops a run that names its own --folder.
    if (const char* problem = NoHomeProblem(user, line.language)) {
        prompts.ShowMessage(problem, MessageIcon::Error);
        return 1;
    }
    InstallChoice choice;
    choice.language = line.language;
    choice.revision = line.revision;
    choice.sourceFolder = sourceFolder;
    // A relative --folder is taken from the current directory and made absolute before the plan is
    // built on it.
    choice.baseFolder = line.folder.empty() ? ProposedBaseFolder(user) : std::filesystem::absolute(line.folder);
    choice.user = user;
    const InstallPlan plan = MakeInstallPlan(choice);
    SilentInstallView view;
    const InstallResult result = RunInstall(plan, line.language, prompts, view, probe);
    // Any outcome but Done ends here with 1, so FinishInstall runs only after a completed
    // installation.
    if (result.outcome != InstallOutcome::Done) return 1;
    FinishInstall(plan, line.language, line.desktopEntry);
    return 0;
}

}  // namespace sonara4
