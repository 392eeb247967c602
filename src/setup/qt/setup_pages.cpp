/*
 * Builds the six wizard pages and moves the answers between their controls and the state they
 * share in CSetupWizard. QWizard calls a page's initializePage when it is entered going forward,
 * and that is where texts take the language chosen so far. It calls validatePage on Next, where
 * the language and revision pages store their answers. The folder page turns these answers into an
 * install plan and runs it inside its own validatePage, acting as the progress view meanwhile. The
 * plan stays in the wizard for the Finish step.
 */
#include "setup/qt/setup_pages.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QTextCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include "setup/qt/setup_pictures.h"
#include "setup/qt/setup_wizard.h"

namespace sonara4 {

namespace {

// Both overloads read their input as UTF-8, so accented letters in texts and paths survive the
// conversion.
QString Q(const char* text) { return QString::fromUtf8(text); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The constructor argument installs the layout on the page, so layout() returns this same object
// later. The revision page builds its own layout and has no banner.
QVBoxLayout* PageLayout(QWizardPage* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(MakeBanner(page));
    return layout;
}

}  // namespace

// --- Page 1 ------------------------------------------------------------------------------

CSelItaEngPropPage::CSelItaEngPropPage(CSetupWizard& wizard) : m_wizard(wizard)
{
    auto* layout = PageLayout(this);
    auto* group = new QGroupBox(Q(setup_text::kLanguageGroup), this);
    auto* groupLayout = new QVBoxLayout(group);
    m_pItalian = new QRadioButton(Q(setup_text::kItalian), group);
    m_pEnglish = new QRadioButton(Q(setup_text::kEnglish), group);
    m_pItalian->setObjectName(QStringLiteral("italian"));
    m_pEnglish->setObjectName(QStringLiteral("english"));
    groupLayout->addWidget(m_pItalian);
    groupLayout->addWidget(m_pEnglish);
    layout->addSpacing(12);
    layout->addWidget(group);
    layout->addStretch();
    // setChecked does not emit clicked, so initializePage can preselect a button without running
    // Choose.
    connect(m_pItalian, &QRadioButton::clicked, this, [this] { Choose(SetupLanguage::Italian); });
    connect(m_pEnglish, &QRadioButton::clicked, this, [this] { Choose(SetupLanguage::English); });
}

void CSelItaEngPropPage::initializePage()
{
    (m_wizard.m_language == SetupLanguage::English ? m_pEnglish : m_pItalian)->setChecked(true);
}

// The language has to be stored first: both calls after it read m_language, one for the button
// texts and one for the window caption.
void CSelItaEngPropPage::Choose(SetupLanguage language)
{
    m_wizard.m_language = language;
    m_wizard.ApplyLanguageToButtons();
    m_wizard.ApplyButtonRules();
}

// Reads the buttons again, so the preselected language is stored even if the user presses Next
// without clicking either one.
bool CSelItaEngPropPage::validatePage()
{
    m_wizard.m_language = m_pEnglish->isChecked() ? SetupLanguage::English : SetupLanguage::Italian;
    return true;
}

// --- Pages 2 and 3 -----------------------------------------------------------------------

CWelcomePropPage::CWelcomePropPage(CSetupWizard& wizard, const char* fileName, const char* missingMessage)
    : m_wizard(wizard), m_strFileName(fileName),
      m_strMissingMessage(missingMessage ? missingMessage : setup_message::kWelcomeMissing)
{
    auto* layout = PageLayout(this);
    m_pText = new QPlainTextEdit(this);
    m_pText->setObjectName(QStringLiteral("text"));
    m_pText->setReadOnly(true);
    m_pText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_pText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(m_pText, 1);
}

void CWelcomePropPage::initializePage()
{
    // Emptied before reading, so a text that cannot be read leaves an empty box and not the one
    // shown earlier, perhaps in the other language.
    m_pText->clear();
    // Set before the file is read, because SetupPrompts takes a message's caption from the
    // wizard's title. The page change that follows sets the title again through ApplyButtonRules.
    m_wizard.setWindowTitle(Q(CaptionFor(WizardPage::Welcome, m_wizard.m_language)));
    const auto text = ReadWizardText(WizardTextFile(m_wizard.options().sourceFolder, m_wizard.m_language, m_strFileName));
    if (!text) {
        m_wizard.prompts().ShowMessage(m_strMissingMessage, MessageIcon::None);
        return;
    }
    QString shown = Q(*text);
    // Windows line ends become plain newlines: "a\r\nb" is shown from "a\nb". A lone \r is left as
    // it is.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_pText->setPlainText(shown);
    m_pText->moveCursor(QTextCursor::Start);
}

CLicensePropPage::CLicensePropPage(CSetupWizard& wizard)
    : CWelcomePropPage(wizard, "License.txt", setup_message::kLicenceMissing)
{
    auto* row = new QHBoxLayout;
    m_pAccept = new QRadioButton(this);
    m_pDecline = new QRadioButton(this);
    m_pAccept->setObjectName(QStringLiteral("accept"));
    m_pDecline->setObjectName(QStringLiteral("decline"));
    row->addWidget(m_pAccept);
    row->addWidget(m_pDecline);
    row->addStretch();
    // The cast holds because the base constructor has already installed a QVBoxLayout through
    // PageLayout. The row lands below the text, which has the stretch.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    connect(m_pAccept, &QRadioButton::clicked, this, [this] { SetAccepted(true); });
    connect(m_pDecline, &QRadioButton::clicked, this, [this] { SetAccepted(false); });
}

void CLicensePropPage::initializePage()
{
    CWelcomePropPage::initializePage();
    m_pAccept->setText(Q(m_wizard.texts().accept));
    m_pDecline->setText(Q(m_wizard.texts().decline));
    // Neither choice is made when the page is shown.
    m_pAccept->setAutoExclusive(false);
    m_pDecline->setAutoExclusive(false);
    // Qt does not let the checked button of an exclusive group be unchecked, so both must be
    // non-exclusive while they are cleared. With exclusivity still on, an Accept from an earlier
    // visit would stay checked while SetAccepted(false) says otherwise.
    m_pAccept->setChecked(false);
    m_pDecline->setChecked(false);
    m_pAccept->setAutoExclusive(true);
    m_pDecline->setAutoExclusive(true);
    SetAccepted(false);
}

// The flag is stored before the signal, since completeChanged is handled at once: QWizard asks
// isComplete, then ApplyButtonRules reads the same flag to set Back and Next.
void CLicensePropPage::SetAccepted(bool accepted)
{
    m_wizard.m_bLicenceAccepted = accepted;
    emit completeChanged();
}

bool CLicensePropPage::isComplete() const { return m_wizard.m_bLicenceAccepted; }

// --- Page 4 ------------------------------------------------------------------------------

CSelInstrPropPage::CSelInstrPropPage(CSetupWizard& wizard) : m_wizard(wizard)
{
    auto* layout = new QVBoxLayout(this);
    m_pTitle = new QLabel(this);
    QFont titleFont = m_pTitle->font();
    titleFont.setBold(true);
    // The title is sized relative to the default font, so a 10 point font gives 13 points.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    m_pTitle->setFont(titleFont);
    layout->addWidget(m_pTitle);
    auto* row = new QHBoxLayout;
    auto* panel = new QLabel(this);
    panel->setPixmap(RearPanelPicture());
    row->addWidget(panel);
    m_pInstruction = new QLabel(this);
    m_pInstruction->setObjectName(QStringLiteral("instruction"));
    row->addWidget(m_pInstruction, 1);
    layout->addLayout(row);
    m_pGroup = new QGroupBox(this);
    auto* groupLayout = new QVBoxLayout(m_pGroup);
    m_pOld = new QRadioButton(m_pGroup);
    m_pNew = new QRadioButton(m_pGroup);
    m_pOld->setObjectName(QStringLiteral("old"));
    m_pNew->setObjectName(QStringLiteral("new"));
    groupLayout->addWidget(m_pOld);
    groupLayout->addWidget(m_pNew);
    layout->addWidget(m_pGroup);
    layout->addStretch();
}

void CSelInstrPropPage::initializePage()
{
    const SetupTexts& t = m_wizard.texts();
    m_pTitle->setText(Q(t.revisionTitle));
    m_pGroup->setTitle(Q(t.revisionTitle));
    m_pOld->setText(Q(t.oldRevision));
    m_pNew->setText(Q(t.newRevision));
    m_pInstruction->setText(Q(t.revisionInstruction));
    // Entering the page forward starts from the old revision whatever m_revision holds. Coming
    // back from the folder page does not run this, so the choice is still there.
    m_pOld->setChecked(true);
}

bool CSelInstrPropPage::validatePage()
{
    m_wizard.m_revision = m_pNew->isChecked() ? Revision::New : Revision::Old;
    return true;
}

// --- Page 5 ------------------------------------------------------------------------------

CSelDirPropPage::CSelDirPropPage(CSetupWizard& wizard) : m_wizard(wizard)
{
    auto* layout = PageLayout(this);
    m_pText = new QLabel(this);
    layout->addSpacing(12);
    layout->addWidget(m_pText);
    auto* row = new QHBoxLayout;
    m_pFolder = new QLineEdit(this);
    m_pFolder->setObjectName(QStringLiteral("folder"));
    // The line only displays the folder; the user changes it through Browse.
    m_pFolder->setEnabled(false);
    m_pBrowse = new QPushButton(this);
    m_pBrowse->setObjectName(QStringLiteral("browse"));
    row->addWidget(m_pFolder, 1);
    row->addWidget(m_pBrowse);
    layout->addLayout(row);
    layout->addSpacing(12);
    m_pStatus = new QLabel(this);
    m_pStatus->setObjectName(QStringLiteral("status"));
    layout->addWidget(m_pStatus);
    m_pProgress = new QProgressBar(this);
    m_pProgress->setRange(0, 100);
    layout->addWidget(m_pProgress);
    layout->addStretch();
    connect(m_pBrowse, &QPushButton::clicked, this, &CSelDirPropPage::Browse);
}

void CSelDirPropPage::initializePage()
{
    const SetupTexts& t = m_wizard.texts();
    // Proposed anew on each forward entry, so a folder picked with Browse is lost after going Back
    // and Next again.
    m_wizard.m_baseFolder = ProposedBaseFolder(m_wizard.options().user);
    m_pText->setText(Q(t.folderText));
    m_pBrowse->setText(Q(t.browse));
    m_pStatus->setText(Q(t.copyingPrefix));
    m_pStatus->hide();
    m_pProgress->setValue(0);
    ShowFolder();
    // A null result means there is no problem. Otherwise Browse is disabled, and validatePage
    // repeats the test so that Next installs nothing.
    const char* problem = NoHomeProblem(m_wizard.options().user, m_wizard.m_language);
    m_pBrowse->setEnabled(!problem);
    if (problem) m_wizard.prompts().ShowMessage(problem, MessageIcon::Error);
}

// The line shows the final install folder, derived from the base folder and the revision, while
// m_baseFolder keeps the base alone. An empty base is shown as an empty line and is not passed on.
void CSelDirPropPage::ShowFolder()
{
    const bool none = m_wizard.m_baseFolder.empty();
    m_pFolder->setText(none ? QString() : Q(InstallFolderFor(m_wizard.m_baseFolder, m_wizard.m_revision).string()));
}

void CSelDirPropPage::Browse()
{
    QFileDialog dialog(this, Q(m_wizard.texts().caption), Q(m_wizard.m_baseFolder.parent_path().string()),
                       QStringLiteral("Sonara4 (*)"));
    // Save mode lets the user name a folder that does not exist yet. The dialog opens in the
    // parent of the present base with the name filled in, so moving to /home/u/apps and accepting
    // gives /home/u/apps/Sonara4. Cancelling leaves the base as it was.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(QStringLiteral("Sonara4"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    m_wizard.m_baseFolder = dialog.selectedFiles().first().toStdString();
    ShowFolder();
}

// Runs the whole installation before it returns, and its result decides whether QWizard moves on.
// The plan is made afresh from the wizard's answers on each press of Next, so a second try after
// Stay uses the folder chosen since.
bool CSelDirPropPage::validatePage()
{
    if (const char* problem = NoHomeProblem(m_wizard.options().user, m_wizard.m_language)) {
        m_wizard.prompts().ShowMessage(problem, MessageIcon::Error);
        return false;
    }
    InstallChoice choice;
    choice.language = m_wizard.m_language;
    choice.revision = m_wizard.m_revision;
    choice.sourceFolder = m_wizard.options().sourceFolder;
    choice.baseFolder = m_wizard.m_baseFolder;
    choice.user = m_wizard.options().user;
    m_wizard.m_plan = MakeInstallPlan(choice);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // RunInstall turns the event loop through Pause, so the window stays alive during the copy.
    // With Cancel disabled, CSetupWizard::reject also refuses Escape and the close button, and the
    // wizard cannot close under a running installation.
    m_wizard.SetCancelEnabled(false);
    m_pBrowse->setEnabled(false);
    m_pProgress->setValue(0);
    const InstallResult result =
        RunInstall(m_wizard.m_plan, m_wizard.m_language, m_wizard.prompts(), *this, m_wizard.options().libraryProbe);
    // Qt keeps override cursors on a stack, so this must match the one set above; a missing call
    // would leave the wait cursor on.
    QApplication::restoreOverrideCursor();
    m_pBrowse->setEnabled(true);
    if (result.outcome == InstallOutcome::EndInstaller) {
        // This closes the dialog, and the false that follows keeps QWizard from going on to the
        // last page.
        m_wizard.EndInstaller();
        return false;
    }
    // Staying on the page leaves the user free to choose another folder or to give up.
    if (result.outcome == InstallOutcome::Stay) m_wizard.SetCancelEnabled(true);
    // After Done, Cancel stays disabled, as the last page wants it too.
    return result.outcome == InstallOutcome::Done;
}

// Undoes the hide from initializePage at the first file. The label is painted when an event loop
// next runs, such as the one in Pause.
void CSelDirPropPage::ShowStatus(const std::string& text)
{
    m_pStatus->setText(Q(text));
    m_pStatus->show();
}

void CSelDirPropPage::Advance(int steps)
{
    // The cap matters because QProgressBar ignores a value beyond its range: at 90, two steps give
    // 110, and without the cap the bar would stay at 90 instead of reaching 100.
    m_pProgress->setValue(std::min(100, m_pProgress->value() + 10 * steps));
}

void CSelDirPropPage::Pause(int milliseconds)
{
    // The scale shortens the wait: 500 ms at 0.5 gives 250. At 0 the timer fires at once, but the
    // loop still turns, so pending paints are handled.
    const int ms = static_cast<int>(milliseconds * m_wizard.options().pauseScale);
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    // User input is held back because RunInstall is still on the call stack; a click handled here
    // could start Browse or another installation inside the running one.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// --- Page 6 ------------------------------------------------------------------------------

CEndPropPage::CEndPropPage(CSetupWizard& wizard) : m_wizard(wizard)
{
    auto* layout = PageLayout(this);
    m_pText = new QLabel(this);
    m_pText->setWordWrap(true);
    layout->addSpacing(12);
    layout->addWidget(m_pText);
    m_pDesktop = new QCheckBox(this);
    m_pDesktop->setObjectName(QStringLiteral("desktop"));
    layout->addWidget(m_pDesktop);
    m_pPicture = new QLabel(this);
    m_pPicture->setPixmap(ProgramPicture(96));
    m_pPicture->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pPicture, 1);
    // Makes QWizard offer Finish on this page, which leads to CSetupWizard::accept.
    setFinalPage(true);
}

void CEndPropPage::initializePage()
{
    const SetupTexts& t = m_wizard.texts();
    m_wizard.setWindowTitle(Q(CaptionFor(WizardPage::End, m_wizard.m_language)));
    m_pText->setText(Q(t.shortcutQuestion));
    m_pDesktop->setText(Q(t.shortcutCheck));
    m_pDesktop->setChecked(true);
    // The files are already installed here, so Cancel is off, and with it Escape and the close
    // button; Finish is the way out.
    m_wizard.SetCancelEnabled(false);
}

bool CEndPropPage::DesktopEntryWanted() const { return m_pDesktop->isChecked(); }

}  // namespace sonara4
