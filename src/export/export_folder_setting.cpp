/*
 * Reads and writes the remembered folder as a key line of the settings file; when the key occurs
 * more than once, the last line counts.
 */
#include "export/export_folder_setting.h"

#include "base/settings_key_lines.h"

namespace sonara4 {

std::string ReadExportFolder(const std::string& settingsPath)
{
    const std::vector<std::string> folders = ReadKeyValues(settingsPath, kExportFolderKey);
    return folders.empty() ? std::string() : folders.back();
}

bool WriteExportFolder(const std::string& settingsPath, const std::string& folder)
{
    return ReplaceKeyValues(settingsPath, kExportFolderKey, {folder});
}

}  // namespace sonara4
