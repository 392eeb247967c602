/*
 * Switches the application's texts between languages and finds the language to start in. Apply
 * first takes out the previous translators through Remove, then loads and installs the new ones.
 * The destructor calls Remove too, so that the UiText hook does not outlast the translators it
 * relies on.
 */
#include "gui/program_translations.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLibraryInfo>

#include <cstdlib>

#include "base/translatable_text.h"
#include "setup/install_record.h"

namespace sonara4 {
namespace {

// The program's own translation, built from res/translations/sonara4_it.ts.
const QString kItalianProgramFile = QStringLiteral(":/i18n/sonara4_it.qm");

std::string TranslateThroughQt(const char* context, const char* text)
{
    const QString translated = QCoreApplication::translate(context, text);
    return translated.toStdString();
}

std::string LocaleOfEnvironment()
{
    // An unset or empty variable passes the question on: with LC_ALL empty, LC_MESSAGES unset and
    // LANG=it_IT.UTF-8 the result is "it_IT.UTF-8".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

}  // namespace

ProgramTranslations::~ProgramTranslations()
{
    Remove();
}

void ProgramTranslations::Remove()
{
    if (!m_installed) return;
    QCoreApplication::removeTranslator(&m_program);
    QCoreApplication::removeTranslator(&m_qt);
    SetUiTextTranslator(nullptr);
    m_installed = false;
}

bool ProgramTranslations::Apply(UiLanguage language)
{
    Remove();
    // English holds until the load has succeeded, so after a failure Language() agrees with what
    // is shown.
    m_language = UiLanguage::English;
    if (language == UiLanguage::English) return true;
    if (!m_program.load(kItalianProgramFile)) return false;
    // Qt's own texts (Yes, No, Cancel, the file and print dialogs); without them those stay English.
    if (m_qt.load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
    // Qt asks the translator installed last first, so the program's own texts go before Qt's.
    QCoreApplication::installTranslator(&m_program);
    SetUiTextTranslator(&TranslateThroughQt);
    m_installed = true;
    m_language = language;
    return true;
}

UiLanguage StartLanguage(const std::string& settingsPath)
{
    const std::string record =
        (QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kInstallRecordName)).toStdString();
    // Stays empty when the record names no language, which ChooseLanguage can then tell from a
    // choice of English.
    std::optional<UiLanguage> installer;
    if (const std::optional<SetupLanguage> setup = ReadInstallRecord(record).language)
        installer = *setup == SetupLanguage::Italian ? UiLanguage::Italian : UiLanguage::English;
    return ChooseLanguage(ReadLanguageSetting(settingsPath), installer, LocaleOfEnvironment());
}

}  // namespace sonara4
