#pragma once

#include <string>

namespace sonara4 {

// Whether the desktop program draws itself dark (Option > Dark theme), kept in the working
// folder's settings file (Sonara4.ini) as the line "DARK_THEME=1" or "DARK_THEME=0"; every
// other line of the file is kept as it is, in its order.

inline constexpr const char* kDarkThemeKey = "DARK_THEME=";

// True when the settings file at settingsPath says "DARK_THEME=1" (its last such line);
// false when it says otherwise, has no such line or cannot be read.
bool ReadDarkTheme(const std::string& settingsPath);

// Remembers the choice in the settings file (replaced as a whole, or left as it was on
// failure); false on failure.
bool WriteDarkTheme(const std::string& settingsPath, bool dark);

}  // namespace sonara4
