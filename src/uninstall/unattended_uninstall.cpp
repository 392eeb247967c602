/*
 * Parses the uninstaller's options, works out the places a removal may touch, and runs the removal
 * without a dialog. The parsed folder and the user's own folders go into PlacesFor, whose result
 * RunUnattendedUninstall hands to RunUninstall. The outcome becomes a message on the given stream
 * and an exit code.
 */
#include "uninstall/unattended_uninstall.h"

#include "setup/install_plan.h"
#include "setup/stream_prompts.h"
#include "uninstall/uninstall_texts.h"

namespace sonara4 {

UninstallCommandLine ParseUninstallCommandLine(const std::vector<std::string>& arguments)
{
    UninstallCommandLine line;
    // Looked for ahead of the main loop, so that an unknown option before --yes is an error just
    // as one after it is.
    for (const std::string& a : arguments) line.unattended = line.unattended || a == "--yes";
    for (std::size_t i = 0; i < arguments.size() && line.error.empty(); ++i) {
        if (arguments[i] == "--yes") {
            continue;
        } else if (arguments[i] == "--folder" && i + 1 < arguments.size() && !arguments[i + 1].empty()) {
            line.folder = std::filesystem::absolute(arguments[++i]).lexically_normal();
            // lexically_normal keeps a final separator: "/opt/x/" has no filename, and its
            // parent_path is "/opt/x".
            if (!line.folder.has_filename()) line.folder = line.folder.parent_path();  // a trailing "/"
        } else if (arguments[i] == "--folder") {
            line.error = "--folder needs a folder";
        } else if (line.unattended) {
            line.error = "unknown option " + arguments[i];  // the dialog leaves the others to Qt
        }
    }
    return line;
}

RemovalPlaces PlacesFor(const std::filesystem::path& installFolder, const UserFolders& user)
{
    // An empty applications folder stays empty; appending to it would give a path relative to the
    // current directory.
    const std::filesystem::path menu = user.applications.empty() ? user.applications
                                                                  : user.applications / kVendorMenuFolder;
    return {installFolder, menu, user.desktop, user.mimePackages};
}

int RunUnattendedUninstall(const RemovalPlaces& places, std::ostream& err)
{
    const SetupLanguage language = InstalledLanguage(places.installFolder);  // read before the record goes
    const UninstallResult result = RunUninstall(places);
    StreamPrompts(err, true).ShowMessage(UninstallReport(result, places.installFolder.string(), language),
                                         MessageIcon::Information);
    return result.Complete() ? 0 : 1;
}

}  // namespace sonara4
