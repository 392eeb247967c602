#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "setup/setup_texts.h"
#include "setup/user_folders.h"

namespace sonara4 {

// The wizard's pages in their order.
enum class WizardPage { Language = 0, Welcome, Licence, Revision, Folder, End };

struct WizardButtons {
    bool back = false;
    bool next = false;  // Next, or Finish on the last page
};

// The buttons a page offers. Back is offered on every page but the first and the last
// (the files are copied on the way to the last); Next leaves the licence page only after
// Accept.
WizardButtons ButtonsFor(WizardPage page, bool licenceAccepted);

// The window caption of a page: the first page's is fixed, the others follow the language.
const char* CaptionFor(WizardPage page, SetupLanguage language);

// What stops an installation before it starts, in the wizard's language: HOME is not set,
// so there is no home folder to propose or to hold the menu entries. nullptr when none.
const char* NoHomeProblem(const UserFolders& user, SetupLanguage language);

// The folder proposed before the revision suffix: $HOME/Sonara4; empty without a home.
std::filesystem::path ProposedBaseFolder(const UserFolders& user);

// The medium's welcome or licence text of a language: data/ENG/name or data/ITA/name.
std::filesystem::path WizardTextFile(const std::filesystem::path& sourceFolder, SetupLanguage language,
                                     const char* name);

// A welcome or licence text as the wizard shows it: in pieces of at most 127 characters,
// each on a line of its own. Nothing when the file cannot be read.
std::optional<std::string> ReadWizardText(const std::filesystem::path& file);

}  // namespace sonara4
