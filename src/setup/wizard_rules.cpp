#include "setup/wizard_rules.h"

#include <fstream>

#include "setup/install_plan.h"
#include "ui/licence_text.h"

namespace sonara4 {

WizardButtons ButtonsFor(WizardPage page, bool licenceAccepted)
{
    // Back on every page between the first and the last: the choices can be looked at
    // and changed again until the files are copied. The last page follows the copy.
    const bool back = page != WizardPage::Language && page != WizardPage::End;
    if (page == WizardPage::Licence) return {back, licenceAccepted};
    return {back, true};
}

const char* CaptionFor(WizardPage page, SetupLanguage language)
{
    return page == WizardPage::Language ? setup_text::kFirstCaption : TextsFor(language).caption;
}

const char* NoHomeProblem(const UserFolders& user, SetupLanguage language)
{
    return user.home.empty() ? TextsFor(language).noHome : nullptr;
}

std::filesystem::path ProposedBaseFolder(const UserFolders& user)
{
    return user.home.empty() ? std::filesystem::path() : DefaultBaseFolder(user.home);
}

std::filesystem::path WizardTextFile(const std::filesystem::path& sourceFolder, SetupLanguage language,
                                     const char* name)
{
    return sourceFolder / "data" / TextsFor(language).languageFolder / name;
}

std::optional<std::string> ReadWizardText(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec) || !std::ifstream(file)) return std::nullopt;
    return ReadLicenceText(file.string());
}

}  // namespace sonara4
