#include "setup/install_run.h"

#include <fstream>

namespace sonara4 {

namespace fs = std::filesystem;

namespace {

// The uninstall list: one absolute path a line, flushed line by line so that an installer
// that ends early leaves a list of what it copied.
class UninstallList {
public:
    bool Open(const fs::path& file)
    {
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(file, ec))) fs::remove(file, ec);
        m_out.open(file, std::ios::binary | std::ios::trunc);
        return m_out.is_open();
    }
    void Record(const fs::path& path, std::vector<fs::path>& recorded)
    {
        recorded.push_back(path);
        if (m_out.is_open()) m_out << path.string() << '\n' << std::flush;
    }
    void Close() { m_out.close(); }

private:
    std::ofstream m_out;
};

class Installer {
public:
    Installer(const InstallPlan& plan, SetupLanguage language, IUserPrompts& prompts, IInstallView& view,
              const LibraryProbe& probe)
        : m_plan(plan), m_language(language), m_texts(TextsFor(language)), m_prompts(prompts), m_view(view),
          m_probe(probe)
    {
    }

    InstallResult Run()
    {
        const InstallOutcome folder = MakeInstallFolder();
        if (folder != InstallOutcome::Done) return {folder, {}};
        for (const InstallStep& step : m_plan.steps) {
            const InstallOutcome outcome = RunStep(step);
            if (outcome != InstallOutcome::Done) {
                m_list.Close();
                return {outcome, m_recorded};
            }
        }
        m_list.Close();
        return {InstallOutcome::Done, m_recorded};
    }

private:
    InstallOutcome MakeInstallFolder()
    {
        std::error_code ec;
        if (fs::is_directory(m_plan.folder, ec)) {
            return m_prompts.AskYesNo(m_texts.overwriteQuestion) ? InstallOutcome::Done : InstallOutcome::Stay;
        }
        if (m_plan.folder.string().find('\n') == std::string::npos && fs::create_directories(m_plan.folder, ec))
            return InstallOutcome::Done;
        m_prompts.ShowMessage(setup_message::kFolderFailed, MessageIcon::Error);
        return InstallOutcome::EndInstaller;
    }

    InstallOutcome RunStep(const InstallStep& step)
    {
        switch (step.kind) {
        case StepKind::Status: m_view.ShowStatus(m_texts.copyingPrefix + step.text); break;
        case StepKind::Pause: m_view.Pause(step.value); break;
        case StepKind::Progress: m_view.Advance(step.value); break;
        case StepKind::OpenList:
            if (!m_list.Open(step.destination)) Fail(step);
            break;
        case StepKind::Copy: return Copy(step);
        case StepKind::MakeFolder: {
            std::error_code ec;
            fs::create_directories(step.destination, ec);
            if (ec || !fs::is_directory(step.destination, ec)) Fail(step);
            break;
        }
        case StepKind::CheckLibraries: {
            const auto missing = MissingLibraries(ReadRuntimeLibraries(step.source), m_probe);
            if (!missing.empty())
                m_prompts.ShowMessage(MissingLibrariesMessage(m_texts.missingLibraries, missing), MessageIcon::Warning);
            break;
        }
        case StepKind::MenuEntries: WriteMenuEntries(); break;
        }
        return InstallOutcome::Done;
    }

    InstallOutcome Copy(const InstallStep& step)
    {
        const bool copied = CopyReplacing(step.source, step.destination);
        if (!copied) {
            Fail(step);
            if (step.onFailure == OnFailure::EndInstaller) return InstallOutcome::EndInstaller;
            if (step.onFailure == OnFailure::StayOnPage) return InstallOutcome::Stay;
        }
        if (copied || !step.recordOnlyOnSuccess) m_list.Record(step.destination, m_recorded);
        return InstallOutcome::Done;
    }

    void Fail(const InstallStep& step)
    {
        if (!step.text.empty()) m_prompts.ShowMessage(step.text, MessageIcon::Error);
    }

    // The menu entries are recorded before they are written, as the program's list was.
    void WriteMenuEntries()
    {
        std::error_code ec;
        fs::create_directories(m_plan.entries.menuFolder, ec);
        m_list.Record(m_plan.entries.programEntry, m_recorded);
        WriteDesktopEntry(m_plan.entries.programEntry, ProgramEntry(m_plan, m_language), false);
        m_list.Record(m_plan.entries.uninstallerEntry, m_recorded);
        m_list.Close();
        WriteDesktopEntry(m_plan.entries.uninstallerEntry, UninstallerEntry(m_plan, m_language), false);
    }

    const InstallPlan& m_plan;
    SetupLanguage m_language;
    const SetupTexts& m_texts;
    IUserPrompts& m_prompts;
    IInstallView& m_view;
    const LibraryProbe& m_probe;
    UninstallList m_list;
    std::vector<fs::path> m_recorded;
};

}  // namespace

bool CopyReplacing(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) return false;
    const fs::file_status existing = fs::symlink_status(to, ec);
    if (fs::is_directory(existing)) return false;
    if (fs::exists(existing) || fs::is_symlink(existing)) fs::remove(to, ec);
    return fs::copy_file(from, to, fs::copy_options::none, ec) && !ec;
}

DesktopEntry ProgramEntry(const InstallPlan& plan, SetupLanguage language)
{
    return {"Sonara4", TextsFor(language).programComment, plan.folder / kInstalledProgramName, plan.folder,
            plan.folder / kIconFileName};
}

DesktopEntry UninstallerEntry(const InstallPlan& plan, SetupLanguage language)
{
    return {"UnInstall Sonara4", TextsFor(language).uninstallerComment, plan.folder / kUninstallerName, plan.folder,
            plan.folder / kIconFileName};
}

InstallResult RunInstall(const InstallPlan& plan, SetupLanguage language, IUserPrompts& prompts, IInstallView& view,
                         const LibraryProbe& probe)
{
    return Installer(plan, language, prompts, view, probe).Run();
}

}  // namespace sonara4
