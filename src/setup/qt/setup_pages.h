/*
 * Declares the wizard's pages, which keep little state of their own: each holds a reference to the
 * one CSetupWizard and reads or writes the shared answers there. Widget pointers are plain because
 * Qt's parent objects own and delete the widgets. The folder page is also the view that the
 * installation reports its progress to.
 */
#pragma once

#include <QtWidgets/QWizardPage>

#include "setup/install_run.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace sonara4 {

class CSetupWizard;

// Page 1: the language.
class CSelItaEngPropPage : public QWizardPage {
    Q_OBJECT
public:
    explicit CSelItaEngPropPage(CSetupWizard& wizard);
    void initializePage() override;
    bool validatePage() override;

private:
    // Runs on a click, so the button texts and caption change language at once, before Next is
    // pressed.
    void Choose(SetupLanguage language);
    CSetupWizard& m_wizard;
    QRadioButton* m_pItalian;
    QRadioButton* m_pEnglish;
};

// Pages 2 and 3 show a text of the medium; the licence page adds Accept and Decline.
class CWelcomePropPage : public QWizardPage {
    Q_OBJECT
public:
    // A null missingMessage selects the welcome page's own message; the licence page passes its
    // own file name and message.
    explicit CWelcomePropPage(CSetupWizard& wizard, const char* fileName = "Welcome.txt",
                              const char* missingMessage = nullptr);
    void initializePage() override;

protected:
    CSetupWizard& m_wizard;
    QPlainTextEdit* m_pText;

private:
    // Both pointers are kept without copying the text, so callers must pass strings that outlive
    // the page, such as literals.
    const char* m_strFileName;
    const char* m_strMissingMessage;
};

class CLicensePropPage : public CWelcomePropPage {
    Q_OBJECT
public:
    explicit CLicensePropPage(CSetupWizard& wizard);
    void initializePage() override;
    // Ties Next to the licence flag in the wizard; SetAccepted must announce each change, or
    // QWizard would not ask again.
    bool isComplete() const override;

private:
    void SetAccepted(bool accepted);
    QRadioButton* m_pAccept;
    QRadioButton* m_pDecline;
};

// Page 4: the instrument's hardware revision.
class CSelInstrPropPage : public QWizardPage {
    Q_OBJECT
public:
    explicit CSelInstrPropPage(CSetupWizard& wizard);
    void initializePage() override;
    bool validatePage() override;

private:
    CSetupWizard& m_wizard;
    QLabel* m_pTitle;
    QGroupBox* m_pGroup;
    QRadioButton* m_pOld;
    QRadioButton* m_pNew;
    QLabel* m_pInstruction;
};

// Page 5: the folder; Next installs.
class CSelDirPropPage : public QWizardPage, private IInstallView {
    Q_OBJECT
public:
    explicit CSelDirPropPage(CSetupWizard& wizard);
    void initializePage() override;
    bool validatePage() override;

private:
    void Browse();
    void ShowFolder();
    // RunInstall calls these three during validatePage. The base is private, so the page can hand
    // itself over as the view while other code cannot use it as one.
    void ShowStatus(const std::string& text) override;
    void Advance(int steps) override;
    void Pause(int milliseconds) override;

    CSetupWizard& m_wizard;
    QLabel* m_pText;
    QLineEdit* m_pFolder;
    QPushButton* m_pBrowse;
    QLabel* m_pStatus;
    QProgressBar* m_pProgress;
};

// Page 6: the desktop entry, and Finish.
class CEndPropPage : public QWizardPage {
    Q_OBJECT
public:
    explicit CEndPropPage(CSetupWizard& wizard);
    void initializePage() override;
    // Read by CSetupWizard::accept when Finish is pressed.
    bool DesktopEntryWanted() const;

private:
    CSetupWizard& m_wizard;
    QLabel* m_pText;
    QCheckBox* m_pDesktop;
    QLabel* m_pPicture;
};

}  // namespace sonara4
