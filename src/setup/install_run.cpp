/*
 * Carries out an InstallPlan step by step and undoes its additions when a required step fails.
 * Installer first checks the medium, then makes or confirms the target folder, and only then runs
 * the steps. Along the way it notes three things: the recorded paths for the uninstall list, the
 * files put where nothing was, and the folders made. A failed run uses them to roll back, a
 * successful one writes the folders and the language to the install record. CopyReplacing and the
 * two entry builders are also offered to other code.
 */
#include "setup/install_run.h"

#include <algorithm>
#include <fstream>

#include "setup/install_record.h"
#include "setup/mime_database.h"
#include "setup/settings_keys_merge.h"
#include "setup/uninstall_list.h"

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
    // The path joins recorded even when the list file could not be opened, so the caller's result
    // does not depend on that file.
    void Record(const fs::path& path, std::vector<fs::path>& recorded)
    {
        recorded.push_back(path);
        if (m_out.is_open()) m_out << path.string() << '\n' << std::flush;
    }
    void Close() { m_out.close(); }

private:
    std::ofstream m_out;
};

// One installation run. It holds references to the plan, prompts, view and probe, which must
// outlive it, and its notes start empty, so each run needs a new object.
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
        // The two early returns need no RollBack, because no step has run yet and no file has been
        // copied.
        if (const InstallOutcome medium = CheckMedium(); medium != InstallOutcome::Done) return {medium, {}};
        const InstallOutcome folder = MakeInstallFolder();
        if (folder != InstallOutcome::Done) return {folder, {}};
        for (const InstallStep& step : m_plan.steps) {
            const InstallOutcome outcome = RunStep(step);
            if (outcome != InstallOutcome::Done) {
                // Closed first, since RollBack either removes the list file or opens it anew.
                m_list.Close();
                RollBack();
                return {outcome, m_recorded};
            }
        }
        m_list.Close();
        WriteRecord();
        return {InstallOutcome::Done, m_recorded};
    }

private:
    // Every file whose copy the installation needs must be on the medium before anything is
    // written: a damaged medium leaves a first installation absent and an earlier one whole.
    InstallOutcome CheckMedium()
    {
        std::string missing;
        const InstallStep* first = nullptr;
        std::error_code ec;
        for (const InstallStep& step : m_plan.steps) {
            if (step.kind != StepKind::Copy || !IsRequiredCopy(step.onFailure)) continue;
            if (fs::is_regular_file(step.source, ec)) continue;
            // The first missing file supplies the message and the outcome, but one that ends the
            // installer takes precedence over one that stays on the page. If a handbook page and
            // the program are both missing, the program's message is shown and the installer ends;
            // both paths are listed.
            if (!first || (step.onFailure == OnFailure::EndInstaller && first->onFailure != OnFailure::EndInstaller))
                first = &step;
            missing += "\n" + step.source.string();
        }
        if (!first) return InstallOutcome::Done;
        m_prompts.ShowMessage(first->text + "\n\n" + m_texts.missingOnMedium + missing, MessageIcon::Error);
        return first->onFailure == OnFailure::EndInstaller ? InstallOutcome::EndInstaller : InstallOutcome::Stay;
    }

    // Takes what MissingFolders gave before the creation and keeps only folders that exist now, as
    // the creation may have stopped halfway.
    void NoteMadeFolders(const std::vector<fs::path>& folders)
    {
        std::error_code ec;
        for (const fs::path& f : folders)
            if (fs::is_directory(fs::symlink_status(f, ec))) m_madeFolders.push_back(f);
    }

    // The language and the folders made, for the uninstaller; the folders an earlier
    // installation into this folder made are kept.
    void WriteRecord()
    {
        const fs::path file = m_plan.folder / kInstallRecordName;
        // The earlier folders are read before WriteInstallRecord truncates the same file.
        InstallRecord record{m_language, ReadInstallRecord(file).madeFolders};
        WriteInstallRecord(file, record);
        AddMadeFolders(file, m_madeFolders);
    }

    // After a failure that stops the installation: the files this run added go, and so do
    // the folders it made when they are left empty. Files that replaced an earlier
    // installation's stay, and its list names them again with the earlier lines.
    void RollBack()
    {
        std::error_code ec;
        // Holds only files whose destination was free, so nothing that replaced an earlier file is
        // deleted here.
        for (auto it = m_newFiles.rbegin(); it != m_newFiles.rend(); ++it) fs::remove(*it, ec);
        std::vector<std::string> lines;
        for (const std::string& line : m_earlierList) lines.push_back(line);
        for (const fs::path& path : m_recorded) lines.push_back(path.string());
        std::vector<std::string> kept;
        // Keeps each path that still exists, once. If the earlier list held A and B and this run
        // recorded B and a new C, C is gone by now and the list becomes A, B.
        for (const std::string& line : lines)
            if (!line.empty() && !HoldsControlBytes(line) && fs::exists(fs::symlink_status(line, ec)) &&
                std::find(kept.begin(), kept.end(), line) == kept.end())
                kept.push_back(line);
        // With nothing left to name, the list file goes as well; otherwise it would keep the
        // installation folder from being empty.
        if (kept.empty()) {
            fs::remove(m_plan.listFile, ec);
        } else if (m_list.Open(m_plan.listFile)) {
            // Record needs a vector to append to; a throwaway one keeps m_recorded, which Run
            // returns, from growing.
            std::vector<fs::path> unused;
            for (const std::string& line : kept) m_list.Record(line, unused);
            m_list.Close();
        }
        // A folder's path is longer than its parent's, so longest first removes /u/A/B before
        // /u/A, which may only then be empty.
        std::sort(m_madeFolders.begin(), m_madeFolders.end(),
                  [](const fs::path& a, const fs::path& b) { return a.string().size() > b.string().size(); });
        for (const fs::path& folder : m_madeFolders)
            if (fs::is_empty(folder, ec)) fs::remove(folder, ec);
    }

    InstallOutcome MakeInstallFolder()
    {
        std::error_code ec;
        if (fs::is_directory(m_plan.folder, ec)) {
            // Declining returns to the wizard with the earlier installation untouched.
            if (!m_prompts.AskYesNo(m_texts.overwriteQuestion)) return InstallOutcome::Stay;
            // Must be read now, because the OpenList step truncates this file; RollBack needs the
            // lines.
            m_earlierList = ReadUninstallList(m_plan.listFile).lines;
            return InstallOutcome::Done;
        }
        const std::vector<fs::path> missing = MissingFolders(m_plan.folder);
        // The uninstall list holds one path a line, so a folder with a line break in its name is
        // refused before anything is created.
        if (m_plan.folder.string().find('\n') == std::string::npos && fs::create_directories(m_plan.folder, ec)) {
            NoteMadeFolders(missing);
            return InstallOutcome::Done;
        }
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
            const std::vector<fs::path> missing = MissingFolders(step.destination);
            fs::create_directories(step.destination, ec);
            NoteMadeFolders(missing);
            // create_directories also returns false for a folder that already exists, so the error
            // code and a second look decide. A failure is only reported; copies into the folder
            // then fail by their own rules.
            if (ec || !fs::is_directory(step.destination, ec)) Fail(step);
            break;
        }
        case StepKind::CheckLibraries: {
            const auto missing = MissingLibraries(ReadRuntimeLibraries(step.source), m_probe);
            // Missing libraries give a warning and do not stop the installation.
            if (!missing.empty())
                m_prompts.ShowMessage(MissingLibrariesMessage(m_texts.missingLibraries, missing), MessageIcon::Warning);
            break;
        }
        case StepKind::MenuEntries: WriteMenuEntries(); break;
        case StepKind::MimeDatabase: UpdateMimeDatabase(step.destination); break;
        }
        return InstallOutcome::Done;
    }

    InstallOutcome Copy(const InstallStep& step)
    {
        std::error_code ec;
        // Looked up before copying, since CopyReplacing removes what is there. Links are not
        // followed, so even a dangling one counts as existing.
        const fs::file_status before = fs::symlink_status(step.destination, ec);
        const bool existed = fs::exists(before) || fs::is_symlink(before);
        // Only a regular file counts as the user's settings; a link in its place is replaced like
        // any other destination.
        const bool copied = step.keepUserFile && fs::is_regular_file(before)
                                ? KeepUserSettings(step.source, step.destination)
                                : CopyReplacing(step.source, step.destination);
        if (copied && !existed) m_newFiles.push_back(step.destination);
        if (!copied) {
            Fail(step);
            if (step.onFailure == OnFailure::EndInstaller) return InstallOutcome::EndInstaller;
            if (step.onFailure == OnFailure::StayOnPage) return InstallOutcome::Stay;
        }
        // A failed copy that lets the installation go on is still recorded unless the step forbids
        // it, so a listed path need not exist.
        if (copied || !step.recordOnlyOnSuccess) m_list.Record(step.destination, m_recorded);
        return InstallOutcome::Done;
    }

    // Only shows the message; whether the run goes on is decided by the caller.
    void Fail(const InstallStep& step)
    {
        if (!step.text.empty()) m_prompts.ShowMessage(step.text, MessageIcon::Error);
    }

    // The menu entries are recorded before they are written, as the program's list was.
    void WriteMenuEntries()
    {
        std::error_code ec;
        const std::vector<fs::path> missing = MissingFolders(m_plan.entries.menuFolder);
        fs::create_directories(m_plan.entries.menuFolder, ec);
        NoteMadeFolders(missing);
        m_list.Record(m_plan.entries.programEntry, m_recorded);
        WriteDesktopEntry(m_plan.entries.programEntry, ProgramEntry(m_plan, m_language), false);
        m_list.Record(m_plan.entries.uninstallerEntry, m_recorded);
        // The list is complete here. Paths recorded later would reach m_recorded but not the file.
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
    // In the order recorded; returned to the caller after success and after a rollback alike.
    std::vector<fs::path> m_recorded;
    std::vector<std::string> m_earlierList;  // the list of the installation this one overwrites
    std::vector<fs::path> m_newFiles;        // files this run put where nothing was
    // Made by this run: RollBack removes the empty ones, WriteRecord passes them on to the
    // uninstaller.
    std::vector<fs::path> m_madeFolders;
};

}  // namespace

bool CopyReplacing(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    // Checked before the destination is touched, so a missing source leaves the old file in place.
    if (!fs::is_regular_file(from, ec)) return false;
    const fs::file_status existing = fs::symlink_status(to, ec);
    if (fs::is_directory(existing)) return false;
    // Removing first makes the copy a new file instead of writing through a link. If the removal
    // fails, copy_file without options refuses to overwrite and the result is false.
    if (fs::exists(existing) || fs::is_symlink(existing)) fs::remove(to, ec);
    return fs::copy_file(from, to, fs::copy_options::none, ec) && !ec;
}

// The session type makes DesktopEntryText add the file argument to Exec, so a double-clicked
// session reaches the program.
DesktopEntry ProgramEntry(const InstallPlan& plan, SetupLanguage language)
{
    return {"Sonara4", TextsFor(language).programComment, plan.folder / kInstalledProgramName, plan.folder,
            plan.folder / kIconFileName, kSessionMimeType};
}

// With an empty type the entry gets neither a file argument nor a MimeType line.
DesktopEntry UninstallerEntry(const InstallPlan& plan, SetupLanguage language)
{
    return {"UnInstall Sonara4", TextsFor(language).uninstallerComment, plan.folder / kUninstallerName, plan.folder,
            plan.folder / kIconFileName, ""};
}

InstallResult RunInstall(const InstallPlan& plan, SetupLanguage language, IUserPrompts& prompts, IInstallView& view,
                         const LibraryProbe& probe)
{
    return Installer(plan, language, prompts, view, probe).Run();
}

}  // namespace sonara4
