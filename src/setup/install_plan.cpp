/*
 * Turns the user's choice into an ordered list of installation steps and the paths they need,
 * without writing anything to disk. MakeInstallPlan works out the target folder, the list file and
 * the entry paths first, then appends the steps through PlanBuilder. The only thing it may read is
 * the medium's handbook folder, listed by ListHandbookExtras when the caller passes no extras. The
 * order of the steps counts: the uninstall list is opened before the first copy, folders come
 * before the files in them, and the menu entries come last because writing them closes the list.
 */
#include "setup/install_plan.h"

#include <algorithm>
#include <array>

namespace sonara4 {

namespace fs = std::filesystem;

namespace {

// Copied in this order, and left out of the extras by IsMainHandbookFile so that no page is copied
// twice.
constexpr std::array<const char*, 5> kMainPages = {
    "HomeSA4.htm", "MainSA4.htm", "SommarioSA4.htm", "TopSA4.htm", "Titolo_SommarioSA4.htm",
};
constexpr const char* kStyleSheet = "css_style.css";

class PlanBuilder {
public:
    explicit PlanBuilder(InstallPlan& plan) : m_plan(plan) {}

    void Status(const std::string& name) { Add({StepKind::Status, {}, {}, name}); }
    void Pause(int ms) { Add({StepKind::Pause, {}, {}, {}, ms}); }
    void Progress(int steps) { Add({StepKind::Progress, {}, {}, {}, steps}); }
    void Copy(const fs::path& from, const fs::path& to, const char* message, OnFailure onFailure = OnFailure::GoOn,
              bool recordOnlyOnSuccess = false)
    {
        Add({StepKind::Copy, from, to, message ? message : "", 0, onFailure, recordOnlyOnSuccess});
    }
    // The settings files: required, and a user's file already there is kept.
    void CopySettings(const fs::path& from, const fs::path& to, const char* message)
    {
        // The last two flags are recordOnlyOnSuccess (off) and keepUserFile (on).
        Add({StepKind::Copy, from, to, message, 0, OnFailure::EndInstaller, false, true});
    }
    void MakeFolder(const fs::path& folder, const char* message)
    {
        Add({StepKind::MakeFolder, {}, folder, message ? message : ""});
    }
    void Add(InstallStep step) { m_plan.steps.push_back(std::move(step)); }

private:
    InstallPlan& m_plan;
};

// Compares the whole relative path, so a file named css_style.css in a subfolder is an extra and
// not the main style sheet.
bool IsMainHandbookFile(const fs::path& relative)
{
    const std::string name = relative.string();
    return name == kStyleSheet || std::find(kMainPages.begin(), kMainPages.end(), name) != kMainPages.end();
}

}  // namespace

fs::path DefaultBaseFolder(const fs::path& home) { return home / "Sonara4"; }

fs::path InstallFolderFor(const fs::path& base, Revision revision)
{
    // A trailing slash leaves an empty file name, and the suffix would become a folder of its own:
    // /home/u/Sonara4/ is cut to /home/u/Sonara4 and gives /home/u/Sonara4_O, not
    // /home/u/Sonara4/_O. The root itself is not cut.
    fs::path folder = base;
    while (!folder.empty() && !folder.has_filename() && folder != folder.root_path()) folder = folder.parent_path();
    return folder.string() + (revision == Revision::Old ? "_O" : "_N");
}

const char* RevisionFolderName(Revision revision) { return revision == Revision::Old ? "OldRev" : "NewRev"; }
const char* RevisionLetter(Revision revision) { return revision == Revision::Old ? "o" : "n"; }

EntryPaths EntryPathsFor(const UserFolders& user, Revision revision)
{
    const std::string letter = RevisionLetter(revision);
    EntryPaths paths;
    paths.menuFolder = user.applications / kVendorMenuFolder;
    paths.programEntry = paths.menuFolder / ("Sonara4_" + letter + ".desktop");
    paths.uninstallerEntry = paths.menuFolder / ("UnInstall_Sonara4_" + letter + ".desktop");
    paths.desktopEntry = user.desktop / ("Sonara4_" + letter + ".desktop");
    // Otherwise mimeFile stays empty, and MakeInstallPlan leaves out the steps for the session
    // file type.
    if (!user.mimePackages.empty()) paths.mimeFile = user.mimePackages / kSessionMimeFileName;
    return paths;
}

fs::path SourceHandbookFolder(const InstallChoice& choice)
{
    return choice.sourceFolder / "data" / RevisionFolderName(choice.revision) /
           TextsFor(choice.language).languageFolder / kHandbookFolderName;
}

std::vector<fs::path> ListHandbookExtras(const fs::path& handbookFolder)
{
    std::vector<fs::path> extras;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list; an error on the way ends the listing
    // with the files found so far.
    for (fs::recursive_directory_iterator it(handbookFolder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path relative = it->path().lexically_relative(handbookFolder);
        if (!IsMainHandbookFile(relative)) extras.push_back(relative);
    }
    // Directory order is unspecified. Sorting makes the plan repeatable and brings files of one
    // folder together, which saves MakeFolder steps later.
    std::sort(extras.begin(), extras.end());
    return extras;
}

InstallPlan MakeInstallPlan(const InstallChoice& choice)
{
    return MakeInstallPlan(choice, ListHandbookExtras(SourceHandbookFolder(choice)));
}

InstallPlan MakeInstallPlan(const InstallChoice& choice, const std::vector<fs::path>& handbookExtras)
{
    namespace msg = setup_message;
    InstallPlan plan;
    plan.folder = InstallFolderFor(choice.baseFolder, choice.revision);
    plan.listFile = plan.folder / kUninstallListName;
    plan.entries = EntryPathsFor(choice.user, choice.revision);

    const fs::path data = choice.sourceFolder / "data";
    const fs::path lang = data / TextsFor(choice.language).languageFolder;
    const fs::path rev = data / RevisionFolderName(choice.revision);
    const fs::path sourceHandbook = SourceHandbookFolder(choice);
    const fs::path handbook = plan.folder / kHandbookFolderName;

    PlanBuilder b(plan);
    b.Progress(1);
    b.Status(" License.Txt");
    // Must come before the copies: a path recorded while the list is closed does not reach the
    // file. With the default GoOn, a failure here shows its message and the installation
    // continues.
    b.Add({StepKind::OpenList, {}, plan.listFile, msg::kListFailed});
    b.Copy(data / kUninstallerName, plan.folder / kUninstallerName, msg::kUninstallerFailed, OnFailure::EndInstaller);
    b.Pause(500);
    b.Copy(lang / "License.txt", plan.folder / "License.txt", msg::kLicenceCopyFailed, OnFailure::EndInstaller);

    b.Status(std::string(" ") + kInstalledProgramName);
    b.Pause(500);
    b.Copy(rev / kInstalledProgramName, plan.folder / kInstalledProgramName, msg::kProgramCopyFailed,
           OnFailure::EndInstaller);
    b.Progress(2);

    b.Pause(1000);
    b.Status(" Sonara4.ini");
    b.Pause(500);
    b.CopySettings(data / "Sonara4.ini", plan.folder / "Sonara4.ini", msg::kSettingsCopyFailed);

    b.Pause(1000);
    b.Status(" port.ini");
    b.Pause(500);
    b.CopySettings(data / "port.ini", plan.folder / "port.ini", msg::kPortCopyFailed);
    b.Progress(2);

    // The menu entries show this picture; without it they still work.
    b.Copy(data / kIconFileName, plan.folder / kIconFileName, nullptr);

    // The programs use the system's Qt libraries: say which packages are missing.
    b.Pause(1000);
    b.Status(" Qt");
    b.Pause(500);
    b.Add({StepKind::CheckLibraries, data / kLibrariesFileName, {}, {}});
    b.Progress(2);

    // Copying a file does not create its folder, so this step precedes every handbook copy.
    b.MakeFolder(handbook, msg::kHelpFolderFailed);
    b.Pause(200);
    // Not a required copy: a failure is reported, but the installation goes on without the style
    // sheet.
    b.Copy(data / kStyleSheet, handbook / kStyleSheet, msg::kSupportCopyFailed);

    b.Status(" Help SONARA4.htm");
    for (std::size_t i = 0; i < kMainPages.size(); ++i) {
        // With five pages the pause falls before the first, third and fifth.
        if (i % 2 == 0) b.Pause(500);
        b.Copy(sourceHandbook / kMainPages[i], handbook / kMainPages[i], msg::kHelpCopyFailed,
               OnFailure::StayOnPage, true);
    }

    // Starting with the handbook folder, which already has its step, avoids a second one for
    // extras lying directly in it.
    fs::path lastFolder = handbook;
    for (const fs::path& extra : handbookExtras) {
        const fs::path folder = (handbook / extra).parent_path();
        // For Images/a.png, Images/b.png and info.htm this adds one step for Images and none for
        // info.htm. A return to an earlier folder may repeat its step, which does no harm because
        // making an existing folder succeeds.
        if (folder != lastFolder && folder != handbook) b.MakeFolder(folder, msg::kImagesFolderFailed);
        lastFolder = folder;
        // Without a message a failed extra is silent, yet its path is still recorded in the
        // uninstall list.
        b.Copy(sourceHandbook / extra, handbook / extra, nullptr);
    }

    // The session file type, so that a double-click on a session opens it in this program;
    // without it (an older medium, no data folder) the program works all the same.
    if (!plan.entries.mimeFile.empty()) {
        b.MakeFolder(plan.entries.mimeFile.parent_path(), nullptr);
        b.Copy(data / kSessionMimeFileName, plan.entries.mimeFile, nullptr, OnFailure::GoOn, true);
        // Two levels up from the file's folder entry: from mime/packages/sonara4-session.xml, the
        // first parent is mime/packages and the second is mime, the folder whose database is
        // rebuilt.
        b.Add({StepKind::MimeDatabase, {}, plan.entries.mimeFile.parent_path().parent_path(), {}});
    }
    // Steps that record files must stay above this one, as it closes the uninstall list.
    b.Add({StepKind::MenuEntries, {}, {}, {}});
    b.Pause(1000);
    // The progress steps add up to 1 + 2 + 2 + 2 + 3 = 10, that is 100 per cent; a changed value
    // needs a matching change elsewhere.
    b.Progress(3);
    b.Pause(1000);
    return plan;
}

}  // namespace sonara4
