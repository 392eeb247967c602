#pragma once

#include <string>
#include <vector>

namespace sonara4 {

// The sessions opened or saved last, newest first, kept in the working folder's settings
// file (Sonara4.ini) as lines "RECENT_SESSION=<absolute path>"; every other line of the
// file is kept as it is. File > Recent sessions shows them.

inline constexpr const char* kRecentSessionKey = "RECENT_SESSION=";
inline constexpr std::size_t kRecentSessionLimit = 8;

// The list as the settings file holds it, newest first, at most the limit, each path once.
std::vector<std::string> ReadRecentSessions(const std::string& settingsPath);

// Puts sessionPath (made absolute) at the head of the list, dropping an older line of the
// same file and what falls beyond the limit; false when the file could not be written.
bool RememberRecentSession(const std::string& settingsPath, const std::string& sessionPath);

// Empties the list; the other lines of the settings file stay.
bool ClearRecentSessions(const std::string& settingsPath);

}  // namespace sonara4
