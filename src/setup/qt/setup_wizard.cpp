/*
 * Holds the installer's shared state, creates its pages and keeps the buttons and caption in step
 * with the current page. Page changes and completeChanged signals both lead to ApplyButtonRules,
 * which overrides what QWizard has set. Leaving goes one of three ways: accept finishes the plan,
 * reject cancels if that is allowed, and EndInstaller closes with a failure code.
 */
#include "setup/qt/setup_wizard.h"

#include <QtWidgets/QAbstractButton>

#include "setup/finish_install.h"
#include "setup/qt/setup_pages.h"

namespace sonara4 {

CSetupWizard::CSetupWizard(Options options, IUserPrompts& prompts, QWidget* parent)
    : QWizard(parent), m_options(std::move(options)), m_prompts(prompts)
{
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::NoBackButtonOnLastPage);
    setOption(QWizard::HaveHelpButton, false);
    setWindowTitle(QString::fromUtf8(setup_text::kFirstCaption));
    m_baseFolder = ProposedBaseFolder(m_options.user);

    // QWizard takes ownership of the pages and moves on to the next higher id, so the values of
    // WizardPage set their order.
    setPage(static_cast<int>(WizardPage::Language), new CSelItaEngPropPage(*this));
    setPage(static_cast<int>(WizardPage::Welcome), new CWelcomePropPage(*this));
    setPage(static_cast<int>(WizardPage::Licence), new CLicensePropPage(*this));
    setPage(static_cast<int>(WizardPage::Revision), new CSelInstrPropPage(*this));
    setPage(static_cast<int>(WizardPage::Folder), new CSelDirPropPage(*this));
    setPage(static_cast<int>(WizardPage::End), new CEndPropPage(*this));
    // Connected after the wizard's own handlers, so the rules have the last word.
    connect(this, &QWizard::currentIdChanged, this, &CSetupWizard::ApplyButtonRules);
    // Must follow the setPage calls, since pageIds lists just the pages added so far.
    for (int id : pageIds()) connect(page(id), &QWizardPage::completeChanged, this, &CSetupWizard::ApplyButtonRules);
    ApplyLanguageToButtons();
    resize(680, 500);
}

void CSetupWizard::ApplyLanguageToButtons()
{
    const SetupTexts& t = texts();
    setButtonText(QWizard::BackButton, QString::fromUtf8(t.back));
    setButtonText(QWizard::NextButton, QString::fromUtf8(t.next));
    setButtonText(QWizard::CommitButton, QString::fromUtf8(t.next));
    setButtonText(QWizard::CancelButton, QString::fromUtf8(t.cancel));
    setButtonText(QWizard::FinishButton, QString::fromUtf8(t.finish));
}

void CSetupWizard::ApplyButtonRules()
{
    // QWizard reports -1 while no page is current, and there is no rule to look up for that.
    if (currentId() < 0) return;
    const auto page = static_cast<WizardPage>(currentId());
    // Also when Back returns to a page: its caption, as when it was first shown.
    setWindowTitle(QString::fromUtf8(CaptionFor(page, m_language)));
    const WizardButtons rule = ButtonsFor(page, m_bLicenceAccepted);
    button(QWizard::BackButton)->setEnabled(rule.back);
    button(QWizard::NextButton)->setEnabled(rule.next);
}

void CSetupWizard::SetCancelEnabled(bool enabled)
{
    button(QWizard::CancelButton)->setEnabled(enabled);
}

void CSetupWizard::EndInstaller()
{
    m_nExitCode = -1;
    // Calls QDialog::done directly, because Cancel is disabled during an installation and reject()
    // would refuse to close. The exit code is what tells this end from a plain cancel, which
    // leaves it at 0.
    QDialog::done(QDialog::Rejected);
}

void CSetupWizard::reject()
{
    // Escape and the window's close button count as Cancel, and so are refused while it is.
    if (button(QWizard::CancelButton)->isEnabled()) QWizard::reject();
}

void CSetupWizard::accept()
{
    // The cast relies on the constructor having registered a CEndPropPage under this id.
    auto* end = static_cast<CEndPropPage*>(page(static_cast<int>(WizardPage::End)));
    // Uses the plan left by the last run of the folder page, and finishes it before the dialog
    // closes.
    FinishInstall(m_plan, m_language, end->DesktopEntryWanted());
    QWizard::accept();
}

}  // namespace sonara4
