#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sonara4 {

// The language the desktop program speaks: English, or Italian for Italian users.
enum class UiLanguage { English, Italian };

// The user's own choice (Option > Language), kept in the working folder's settings file
// (Sonara4.ini) as a line "LANGUAGE=ENG" or "LANGUAGE=ITA"; every other line stays as it is.
inline constexpr const char* kLanguageKey = "LANGUAGE=";

// The choice in the settings file; nothing when it has none (or one this program does not know).
std::optional<UiLanguage> ReadLanguageSetting(const std::string& settingsPath);
// Writes the choice; false when the file cannot be written.
bool WriteLanguageSetting(const std::string& settingsPath, UiLanguage language);

// The language of a locale name as the environment gives it ("it_IT.UTF-8", "it", "C"):
// Italian for an Italian locale, English for every other.
UiLanguage LanguageOfLocale(std::string_view localeName);

// The language to speak: the user's choice, else the installer's, else the locale's.
UiLanguage ChooseLanguage(std::optional<UiLanguage> userChoice, std::optional<UiLanguage> installerChoice,
                          std::string_view localeName);

}  // namespace sonara4
