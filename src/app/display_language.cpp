/*
 * Settles the display language from three sources: a code stored in the settings file, the
 * installer's choice and the locale name. Reading gives no value instead of a default, so
 * ChooseLanguage can tell "not chosen" from English and go on to the next source.
 */
#include "app/display_language.h"

#include <vector>

#include "base/settings_key_lines.h"
#include "base/text_slices.h"

namespace sonara4 {
namespace {

constexpr const char* kEnglishCode = "ENG";
constexpr const char* kItalianCode = "ITA";

}  // namespace

std::optional<UiLanguage> ReadLanguageSetting(const std::string& settingsPath)
{
    std::optional<UiLanguage> language;
    // The last line counts, as when the file was edited by hand.
    for (const std::string& value : ReadKeyValues(settingsPath, kLanguageKey)) {
        const std::string code = text::Trim(value);
        // An unknown code leaves an earlier match standing: "ITA" followed by "FRA" still gives
        // Italian.
        if (code == kEnglishCode) language = UiLanguage::English;
        else if (code == kItalianCode) language = UiLanguage::Italian;
    }
    return language;
}

bool WriteLanguageSetting(const std::string& settingsPath, UiLanguage language)
{
    return ReplaceKeyValues(settingsPath, kLanguageKey,
                            {language == UiLanguage::Italian ? kItalianCode : kEnglishCode});
}

UiLanguage LanguageOfLocale(std::string_view localeName)
{
    // The language part must end after two letters: "it" and "it_IT.UTF-8" pass, "ita" does not.
    // The size test keeps localeName[2] within the text.
    const bool italian = localeName.substr(0, 2) == "it" && (localeName.size() == 2 || localeName[2] == '_' ||
                                                             localeName[2] == '.' || localeName[2] == '@');
    return italian ? UiLanguage::Italian : UiLanguage::English;
}

UiLanguage ChooseLanguage(std::optional<UiLanguage> userChoice, std::optional<UiLanguage> installerChoice,
                          std::string_view localeName)
{
    if (userChoice) return *userChoice;
    if (installerChoice) return *installerChoice;
    return LanguageOfLocale(localeName);
}

}  // namespace sonara4
