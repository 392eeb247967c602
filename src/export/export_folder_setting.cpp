#include "export/export_folder_setting.h"

#include <string_view>
#include <vector>

#include "base/atomic_file_replacement.h"
#include "base/text_line_reader.h"

namespace sonara4 {
namespace {

constexpr int kWholeLine = 1 << 20;  // lines are read whole, so that none comes in pieces

std::vector<std::string> Lines(const std::string& path)
{
    std::vector<std::string> lines;
    TextLineReader reader;
    if (!reader.Open(path)) return lines;
    std::string line;
    while (reader.ReadLine(line, kWholeLine)) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool IsFolderLine(std::string_view line) { return line.rfind(kExportFolderKey, 0) == 0; }

}  // namespace

std::string ReadExportFolder(const std::string& settingsPath)
{
    std::string folder;
    for (const std::string& line : Lines(settingsPath))
        if (IsFolderLine(line)) folder = line.substr(std::string_view(kExportFolderKey).size());
    return folder;
}

bool WriteExportFolder(const std::string& settingsPath, const std::string& folder)
{
    // A line end inside the name would split the setting; such a folder is not kept.
    if (folder.find_first_of("\r\n") != std::string::npos) return false;
    std::vector<std::string> lines = Lines(settingsPath);
    bool replaced = false;
    for (std::string& line : lines)
        if (IsFolderLine(line)) {
            line = kExportFolderKey + folder;
            replaced = true;
        }
    if (!replaced) lines.push_back(kExportFolderKey + folder);
    AtomicFileReplacement file(settingsPath);
    if (!file.Open()) return false;
    for (const std::string& line : lines) file.Writer().Write(line + "\n");
    return file.Commit();
}

}  // namespace sonara4
