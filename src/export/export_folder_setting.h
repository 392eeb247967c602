#pragma once

#include <string>

namespace sonara4 {

// The folder the last export went to, kept in the working folder's settings file
// (Sonara4.ini) as the line "EXPORT_FOLDER=<folder>", so that the next export proposes it.
// Every other line of the file is kept as it is, in its order.

inline constexpr const char* kExportFolderKey = "EXPORT_FOLDER=";

// The folder remembered in the settings file at settingsPath; empty when there is none.
std::string ReadExportFolder(const std::string& settingsPath);

// Remembers folder in the settings file at settingsPath (the file is replaced as a whole,
// or left as it was on failure); false on failure.
bool WriteExportFolder(const std::string& settingsPath, const std::string& folder);

}  // namespace sonara4
