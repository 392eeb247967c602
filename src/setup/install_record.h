#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "setup/setup_texts.h"

namespace sonara4 {

// What the uninstaller needs to know of an installation besides its list of files: the
// language the installation spoke, so that the uninstaller speaks it too, and the folders
// the installer made where there were none (the uninstaller removes those it finds empty).
// Kept in the installation folder as lines "LANGUAGE = ENG" (or ITA) and "FOLDER = path".
inline constexpr const char* kInstallRecordName = "UnInstall_Sonara4.ini";

struct InstallRecord {
    std::optional<SetupLanguage> language;      // nothing: the record does not say
    std::vector<std::filesystem::path> madeFolders;  // absolute, as made
};

// The record in file; an empty record when there is none, it is no regular file or it is
// larger than a record can be. Lines it does not know are left out.
InstallRecord ReadInstallRecord(const std::filesystem::path& file);

// Writes the record (replacing the file); false when it cannot be written.
bool WriteInstallRecord(const std::filesystem::path& file, const InstallRecord& record);

// Adds folders to the record's made folders (each once) and writes it again.
bool AddMadeFolders(const std::filesystem::path& file, const std::vector<std::filesystem::path>& folders);

// The folders that creating folder makes: folder and the missing ones above it, the
// deepest first; nothing when it exists.
std::vector<std::filesystem::path> MissingFolders(const std::filesystem::path& folder);

}  // namespace sonara4
