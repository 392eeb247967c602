/*
 * Keeps the small key and value file that tells the uninstaller the installation's language and
 * the folders made for it. Reading is lenient and falls back to an empty record, while writing
 * replaces the whole file, so AddMadeFolders reads, extends and rewrites it. MissingFolders
 * supplies the folders to note and has to be called before they are created.
 */
#include "setup/install_record.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

#include "base/text_slices.h"
#include "setup/uninstall_list.h"

namespace sonara4 {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMaxRecordBytes = 64 * 1024;
constexpr const char* kLanguageKey = "LANGUAGE";
constexpr const char* kFolderKey = "FOLDER";

const char* LanguageName(SetupLanguage language) { return TextsFor(language).languageFolder; }

}  // namespace

InstallRecord ReadInstallRecord(const fs::path& file)
{
    InstallRecord record;
    std::error_code ec;
    // When the size cannot be read, file_size returns the largest value, so that case ends here
    // too.
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) > kMaxRecordBytes || ec) return record;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        // Only the first equals sign separates, so FOLDER = /a=b keeps the path /a=b.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || HoldsControlBytes(text::Trim(line))) continue;
        const std::string key = text::Trim(line.substr(0, equals));
        const std::string value = text::Trim(line.substr(equals + 1));
        if (key == kLanguageKey) {
            // An unknown name leaves the language as it was; of several known ones the last
            // counts.
            for (SetupLanguage l : {SetupLanguage::Italian, SetupLanguage::English})
                if (value == LanguageName(l)) record.language = l;
        } else if (key == kFolderKey && fs::path(value).is_absolute()) {
            record.madeFolders.emplace_back(value);
        }
    }
    return record;
}

bool WriteInstallRecord(const fs::path& file, const InstallRecord& record)
{
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(file, ec))) fs::remove(file, ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (record.language) out << kLanguageKey << " = " << LanguageName(*record.language) << '\n';
    // A line break in a path would split it into two lines on reading, so such a folder is left
    // out.
    for (const fs::path& folder : record.madeFolders)
        if (folder.string().find('\n') == std::string::npos) out << kFolderKey << " = " << folder.string() << '\n';
    out.flush();
    return static_cast<bool>(out);
}

bool AddMadeFolders(const fs::path& file, const std::vector<fs::path>& folders)
{
    InstallRecord record = ReadInstallRecord(file);
    for (const fs::path& folder : folders)
        if (std::find(record.madeFolders.begin(), record.madeFolders.end(), folder) == record.madeFolders.end())
            record.madeFolders.push_back(folder);
    return WriteInstallRecord(file, record);
}

std::vector<fs::path> MissingFolders(const fs::path& folder)
{
    std::vector<fs::path> missing;
    std::error_code ec;
    // With only /home/u present, /home/u/A/B gives /home/u/A/B and then /home/u/A. Since links are
    // not followed, a dangling one counts as present and ends the climb.
    for (fs::path f = folder; !f.empty() && f != f.root_path() && !fs::exists(fs::symlink_status(f, ec));
         f = f.parent_path())
        missing.push_back(f);
    return missing;
}

}  // namespace sonara4
