#pragma once

#include <string>

namespace sonara4 {

// The wizard's language: Italian is where it starts.
enum class SetupLanguage { Italian = 0, English = 1 };

// Every text of the wizard that changes with the language.
struct SetupTexts {
    const char* caption;              // window caption on the welcome, licence and end pages
    const char* back;
    const char* next;
    const char* cancel;
    const char* accept;
    const char* decline;
    const char* revisionTitle;        // revision page title and group
    const char* oldRevision;
    const char* newRevision;
    const char* revisionInstruction;  // only the current language's instruction is shown
    const char* folderText;
    const char* browse;
    const char* copyingPrefix;        // status line before the name of the file being copied
    const char* overwriteQuestion;
    const char* finish;
    const char* shortcutQuestion;
    const char* shortcutCheck;
    const char* languageFolder;       // folder of the medium's texts: "ENG" or "ITA"
    const char* missingLibraries;     // %1: one package a line, %2: the packages on one line
    const char* programComment;       // the menu entries' comments
    const char* uninstallerComment;
    const char* missingOnMedium;      // before the list of files the medium lacks
    const char* noHome;               // HOME is not set: there is no folder to propose
};

const SetupTexts& TextsFor(SetupLanguage language);

// Fixed texts of the first page, shown before a language is chosen.
namespace setup_text {
inline constexpr const char* kFirstCaption = "Sonara4 Setup";
inline constexpr const char* kLanguageGroup = "Seleziona Lingua \\ Select Language";
inline constexpr const char* kItalian = "Italiano";
inline constexpr const char* kEnglish = "English";
}  // namespace setup_text

// Messages of the installation; they are the same in both languages (the numbered Italian
// ones come from the program's string table).
namespace setup_message {
inline constexpr const char* kWelcomeMissing = "Error:Unable to open Welcome.txt file";
inline constexpr const char* kLicenceMissing = "Error:Unable to open License.txt file";
inline constexpr const char* kFolderFailed = "error creating Sonara4 folder\nSetup failed";
inline constexpr const char* kListFailed = "Error : unable to open UnInstall_Sonara4.txt";
inline constexpr const char* kUninstallerFailed = "Error : unable to copy uninstaller";
inline constexpr const char* kLicenceCopyFailed = "Error in copia della licenza \nInstallazione fallita";
inline constexpr const char* kProgramCopyFailed = "Errore durante la copia dell' eseguibile \nInstallazione fallita";
inline constexpr const char* kSettingsCopyFailed = "Errore nella creazione della cartella Sonara4.\nInstallazione fallita";
inline constexpr const char* kPortCopyFailed =
    "Errore durante la copia dei file di configurazione (instrument.ini). \nInstallazione fallita";
inline constexpr const char* kSupportCopyFailed = "Errore durante la copia del file .dll \nInstallazione fallita.";
inline constexpr const char* kHelpFolderFailed = "Error creating Sonara4_Help folder\nSetup failed";
inline constexpr const char* kHelpCopyFailed = "ERROR: unable to copy Sonara4 help";
inline constexpr const char* kImagesFolderFailed = "Error creating Sonara4_Help Images folder\nSetup failed";
}  // namespace setup_message

// text with %1 and %2 replaced.
std::string FormatText(const std::string& text, const std::string& arg1, const std::string& arg2 = {});

}  // namespace sonara4
