#include "setup/finish_install.h"

#include "setup/desktop_entry.h"
#include "setup/install_record.h"
#include "setup/install_run.h"
#include "setup/uninstall_list.h"

namespace sonara4 {

namespace fs = std::filesystem;

void FinishInstall(const InstallPlan& plan, SetupLanguage language, bool addDesktopEntry)
{
    std::error_code ec;
    if (addDesktopEntry && AppendToUninstallList(plan.listFile, plan.entries.desktopEntry)) {
        // A desktop folder made here is the installation's: the uninstaller takes it away
        // again when it is left empty.
        const std::vector<fs::path> missing = MissingFolders(plan.entries.desktopEntry.parent_path());
        fs::create_directories(plan.entries.desktopEntry.parent_path(), ec);
        if (!missing.empty()) AddMadeFolders(plan.folder / kInstallRecordName, missing);
        // Desktops start only entries marked executable from the desktop folder.
        WriteDesktopEntry(plan.entries.desktopEntry, ProgramEntry(plan, language), true);
    }
    for (const std::string& line : ReadUninstallList(plan.listFile).lines) {
        if (line.empty() || HoldsControlBytes(line)) continue;
        if (fs::is_regular_file(fs::symlink_status(line, ec)))
            fs::permissions(line, fs::perms::owner_write, fs::perm_options::add, ec);
    }
}

}  // namespace sonara4
