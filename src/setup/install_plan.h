#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/revision.h"
#include "setup/setup_texts.h"
#include "setup/user_folders.h"

namespace sonara4 {

inline constexpr const char* kUninstallListName = "UnInstall_Sonara4.txt";
inline constexpr const char* kInstalledProgramName = "Sonara4";
inline constexpr const char* kUninstallerName = "UnInstall_Sonara4";
inline constexpr const char* kHandbookFolderName = "Help_Sonara4";
inline constexpr const char* kIconFileName = "sonara4.svg";
inline constexpr const char* kLibrariesFileName = "libraries.txt";
inline constexpr const char* kVendorMenuFolder = "Arvicon";
// The session file type (shared-mime-info), on the medium and in the user's mime/packages.
inline constexpr const char* kSessionMimeFileName = "sonara4-session.xml";
inline constexpr const char* kSessionMimeType = "application/x-sonara4-session";

// The folder offered before the revision suffix: $HOME/Sonara4.
std::filesystem::path DefaultBaseFolder(const std::filesystem::path& home);
// base + "_O" (old revision) or "_N" (new); the suffix is added to the base every time, so
// a repeated installation lands in the same folder.
std::filesystem::path InstallFolderFor(const std::filesystem::path& base, Revision revision);
// "OldRev" / "NewRev": the medium's folder of each build.
const char* RevisionFolderName(Revision revision);
// "o" / "n": the letter in the entry names.
const char* RevisionLetter(Revision revision);

// What the user chose in the wizard, and where things are.
struct InstallChoice {
    SetupLanguage language = SetupLanguage::Italian;
    Revision revision = Revision::Old;
    std::filesystem::path sourceFolder;  // the medium: holds data/
    std::filesystem::path baseFolder;    // the folder before the suffix
    UserFolders user;
};

// The menu folder, the two menu entries and the optional desktop entry of an installation.
struct EntryPaths {
    std::filesystem::path menuFolder;
    std::filesystem::path programEntry;
    std::filesystem::path uninstallerEntry;
    std::filesystem::path desktopEntry;
    std::filesystem::path mimeFile;  // the session file type; empty when the user has no data folder
};
EntryPaths EntryPathsFor(const UserFolders& user, Revision revision);

// What happens after a failed step.
enum class OnFailure {
    GoOn,          // its message (if any), then the next step
    EndInstaller,  // its message, then the installer ends with exit code -1
    StayOnPage,    // its message, then the wizard stays on the folder page
};
// A copy whose failure stops the installation: the medium must hold its source.
inline bool IsRequiredCopy(OnFailure onFailure) { return onFailure != OnFailure::GoOn; }

enum class StepKind {
    Status,          // text: shown after the copying prefix
    Pause,           // value: milliseconds
    Progress,        // value: steps of ten per cent
    OpenList,        // create the uninstall list (replacing an old one)
    Copy,            // source -> destination
    MakeFolder,      // destination
    CheckLibraries,  // source: the medium's list of the programs' system libraries
    MenuEntries,     // record and write the program's and the uninstaller's menu entries
    MimeDatabase,    // destination: a mime folder whose database update-mime-database makes anew
};

struct InstallStep {
    StepKind kind = StepKind::Status;
    std::filesystem::path source;
    std::filesystem::path destination;
    std::string text;     // Status: the name shown; others: the message of a failure (empty: silent)
    int value = 0;
    OnFailure onFailure = OnFailure::GoOn;
    bool recordOnlyOnSuccess = false;  // Copy: a failed copy is not recorded
    bool keepUserFile = false;         // Copy: a file already there is the user's (settings): it is kept
};

struct InstallPlan {
    std::filesystem::path folder;
    std::filesystem::path listFile;
    EntryPaths entries;
    std::vector<InstallStep> steps;
};

// The handbook files below a handbook folder other than the five main pages and the style
// sheet (further pages, Images/...), relative and sorted: they are copied after the main pages.
std::vector<std::filesystem::path> ListHandbookExtras(const std::filesystem::path& handbookFolder);

// The installation as steps, in order. handbookExtras as ListHandbookExtras gives them.
InstallPlan MakeInstallPlan(const InstallChoice& choice, const std::vector<std::filesystem::path>& handbookExtras);

// The same, with the extras listed from the medium.
InstallPlan MakeInstallPlan(const InstallChoice& choice);

// The medium's data folder of the handbook of a revision and language.
std::filesystem::path SourceHandbookFolder(const InstallChoice& choice);

}  // namespace sonara4
