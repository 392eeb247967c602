#pragma once

#include <QtWidgets/QWizard>

#include <filesystem>

#include "base/user_prompts.h"
#include "setup/install_plan.h"
#include "setup/runtime_libraries.h"
#include "setup/wizard_rules.h"

namespace sonara4 {

// The installer window "Sonara4 Setup": six pages that ask the language, show the welcome
// and the licence, ask the instrument's revision and the folder, install, and offer the
// desktop entry. What is installed, recorded and reported is decided by the install plan;
// the pages show it.
class CSetupWizard : public QWizard {
    Q_OBJECT
public:
    struct Options {
        std::filesystem::path sourceFolder;  // the medium (holds data/)
        UserFolders user;
        double pauseScale = 1.0;             // 0 in tests: the installation's pauses are skipped
        LibraryProbe libraryProbe = SystemHasLibrary;
    };
    CSetupWizard(Options options, IUserPrompts& prompts, QWidget* parent = nullptr);

    // The program's exit code: 0, or -1 when the installation ended after a failure.
    int ExitCode() const { return m_nExitCode; }

    // Shared by the pages.
    SetupLanguage m_language = SetupLanguage::Italian;
    Revision m_revision = Revision::Old;
    std::filesystem::path m_baseFolder;
    bool m_bLicenceAccepted = false;
    InstallPlan m_plan;  // the last installation run

    const Options& options() const { return m_options; }
    IUserPrompts& prompts() { return m_prompts; }
    const SetupTexts& texts() const { return TextsFor(m_language); }

    // Sets the button texts of the current language and applies the page's button rule.
    void ApplyLanguageToButtons();
    void ApplyButtonRules();
    void SetCancelEnabled(bool enabled);
    // Ends the installer after a failure that stops it.
    void EndInstaller();

    void reject() override;
    void accept() override;

private:
    Options m_options;
    IUserPrompts& m_prompts;
    int m_nExitCode = 0;
};

}  // namespace sonara4
