#pragma once

#include <filesystem>
#include <string>

namespace sonara4 {

// The user's settings file with the KEY=value lines of the new version's file that it lacks
// added; every line the user has stays as it is. A missing line goes after the user's line
// of the key that comes before it in the new file (at the top when none does), so keys that
// readers look for near the top stay there. Lines use the user's line end.
std::string SettingsWithMissingKeys(const std::string& newDefaults, const std::string& userText);

// Keeps the user's settings file at userFile, adding what SettingsWithMissingKeys adds
// from the new version's file at defaults. The file is rewritten (as a whole, never half)
// only when a key was added; false when a file cannot be read or the rewrite fails.
bool KeepUserSettings(const std::filesystem::path& defaults, const std::filesystem::path& userFile);

}  // namespace sonara4
