/*
 * Stores a yes/no choice as one keyed settings line; with several such lines the last decides, and
 * only exactly "1" means dark.
 */
#include "app/dark_theme_setting.h"

#include <vector>

#include "base/settings_key_lines.h"

namespace sonara4 {

bool ReadDarkTheme(const std::string& settingsPath)
{
    const std::vector<std::string> values = ReadKeyValues(settingsPath, kDarkThemeKey);
    return !values.empty() && values.back() == "1";
}

bool WriteDarkTheme(const std::string& settingsPath, bool dark)
{
    return ReplaceKeyValues(settingsPath, kDarkThemeKey, {dark ? "1" : "0"});
}

}  // namespace sonara4
