#pragma once

#include <filesystem>
#include <string>

#include "setup/setup_texts.h"
#include "uninstall/removal_rules.h"

namespace sonara4 {

// The uninstaller's texts in the language the installation spoke.
struct UninstallTexts {
    const char* caption;
    const char* question;
    const char* ok;
    const char* cancel;
    const char* complete;        // "Uninstall Complete."
    const char* removeManually;  // %1: the installation folder
    const char* notComplete;     // before the list of what is still installed
    const char* notListed;       // %1: the list's name
    const char* staysForRerun;
    const char* listNotFound;    // %1: the list's name, %2: the folder
    const char* listTooLarge;    // %1: the list, %2: its limit in KiB
    const char* nothingRemoved;
    const char* skippedLines;    // %1: the count and "line"/"lines" of, %2: the list's name
    const char* line;
    const char* lines;
    const char* more;            // %1: how many more
};

const UninstallTexts& UninstallTextsFor(SetupLanguage language);

// The language of the installation in installFolder, as its record says; English when the
// record says none.
SetupLanguage InstalledLanguage(const std::filesystem::path& installFolder);

// The closing message, naming paths: "Uninstall Complete." with the folder to remove by
// hand; or what is still installed and why; or why the list could not be read (nothing was
// removed then). Lines of the list that were left alone are shown, as far as they go.
std::string UninstallReport(const UninstallResult& result, const std::string& installFolder,
                            SetupLanguage language = SetupLanguage::English);

}  // namespace sonara4
