#pragma once

#include <QtCore/QTranslator>

#include <string>

#include "app/display_language.h"

namespace sonara4 {

// The translations the desktop program speaks through: its own (built into the program from
// the .ts files of the source tree) and Qt's for the standard buttons and dialogs. English
// needs none: the texts are written in English.
class ProgramTranslations {
public:
    ProgramTranslations() = default;
    ProgramTranslations(const ProgramTranslations&) = delete;
    ProgramTranslations& operator=(const ProgramTranslations&) = delete;
    ~ProgramTranslations();

    // Installs the translators of language in the application (replacing those of the
    // language before) and makes the texts of the layers without Qt follow. False when the
    // program's own translation is missing (the program then stays in English).
    bool Apply(UiLanguage language);
    UiLanguage Language() const { return m_language; }

private:
    void Remove();

    UiLanguage m_language = UiLanguage::English;
    QTranslator m_program;
    QTranslator m_qt;
    bool m_installed = false;
};

// The language to start in: the choice kept in the settings file settingsPath, else the
// installer's (its record beside the program), else the locale of the environment
// (LC_ALL, LC_MESSAGES, LANG).
UiLanguage StartLanguage(const std::string& settingsPath);

}  // namespace sonara4
