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

QString Q(const char* text) { return QString::fromUtf8(text); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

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
    m_italian = new QRadioButton(Q(setup_text::kItalian), group);
    m_english = new QRadioButton(Q(setup_text::kEnglish), group);
    m_italian->setObjectName(QStringLiteral("italian"));
    m_english->setObjectName(QStringLiteral("english"));
    groupLayout->addWidget(m_italian);
    groupLayout->addWidget(m_english);
    layout->addSpacing(12);
    layout->addWidget(group);
    layout->addStretch();
    connect(m_italian, &QRadioButton::clicked, this, [this] { Choose(SetupLanguage::Italian); });
    connect(m_english, &QRadioButton::clicked, this, [this] { Choose(SetupLanguage::English); });
}

void CSelItaEngPropPage::initializePage()
{
    (m_wizard.m_language == SetupLanguage::English ? m_english : m_italian)->setChecked(true);
}

void CSelItaEngPropPage::Choose(SetupLanguage language)
{
    m_wizard.m_language = language;
    m_wizard.ApplyLanguageToButtons();
    m_wizard.ApplyButtonRules();
}

bool CSelItaEngPropPage::validatePage()
{
    m_wizard.m_language = m_english->isChecked() ? SetupLanguage::English : SetupLanguage::Italian;
    return true;
}

// --- Pages 2 and 3 -----------------------------------------------------------------------

CWelcomePropPage::CWelcomePropPage(CSetupWizard& wizard, const char* fileName, const char* missingMessage)
    : m_wizard(wizard), m_fileName(fileName),
      m_missingMessage(missingMessage ? missingMessage : setup_message::kWelcomeMissing)
{
    auto* layout = PageLayout(this);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(m_text, 1);
}

void CWelcomePropPage::initializePage()
{
    m_text->clear();
    m_wizard.setWindowTitle(Q(CaptionFor(WizardPage::Welcome, m_wizard.m_language)));
    const auto text = ReadWizardText(WizardTextFile(m_wizard.options().sourceFolder, m_wizard.m_language, m_fileName));
    if (!text) {
        m_wizard.prompts().ShowMessage(m_missingMessage, MessageIcon::None);
        return;
    }
    QString shown = Q(*text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text->setPlainText(shown);
    m_text->moveCursor(QTextCursor::Start);
}

CLicensePropPage::CLicensePropPage(CSetupWizard& wizard)
    : CWelcomePropPage(wizard, "License.txt", setup_message::kLicenceMissing)
{
    auto* row = new QHBoxLayout;
    m_accept = new QRadioButton(this);
    m_decline = new QRadioButton(this);
    m_accept->setObjectName(QStringLiteral("accept"));
    m_decline->setObjectName(QStringLiteral("decline"));
    row->addWidget(m_accept);
    row->addWidget(m_decline);
    row->addStretch();
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    connect(m_accept, &QRadioButton::clicked, this, [this] { SetAccepted(true); });
    connect(m_decline, &QRadioButton::clicked, this, [this] { SetAccepted(false); });
}

void CLicensePropPage::initializePage()
{
    CWelcomePropPage::initializePage();
    m_accept->setText(Q(m_wizard.texts().accept));
    m_decline->setText(Q(m_wizard.texts().decline));
    // Neither choice is made when the page is shown.
    m_accept->setAutoExclusive(false);
    m_decline->setAutoExclusive(false);
    m_accept->setChecked(false);
    m_decline->setChecked(false);
    m_accept->setAutoExclusive(true);
    m_decline->setAutoExclusive(true);
    SetAccepted(false);
}

void CLicensePropPage::SetAccepted(bool accepted)
{
    m_wizard.m_licenceAccepted = accepted;
    emit completeChanged();
}

bool CLicensePropPage::isComplete() const { return m_wizard.m_licenceAccepted; }

// --- Page 4 ------------------------------------------------------------------------------

CSelInstrPropPage::CSelInstrPropPage(CSetupWizard& wizard) : m_wizard(wizard)
{
    auto* layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    m_title->setFont(titleFont);
    layout->addWidget(m_title);
    auto* row = new QHBoxLayout;
    auto* panel = new QLabel(this);
    panel->setPixmap(RearPanelPicture());
    row->addWidget(panel);
    m_instruction = new QLabel(this);
    m_instruction->setObjectName(QStringLiteral("instruction"));
    row->addWidget(m_instruction, 1);
    layout->addLayout(row);
    m_group = new QGroupBox(this);
    auto* groupLayout = new QVBoxLayout(m_group);
    m_old = new QRadioButton(m_group);
    m_new = new QRadioButton(m_group);
    m_old->setObjectName(QStringLiteral("old"));
    m_new->setObjectName(QStringLiteral("new"));
    groupLayout->addWidget(m_old);
    groupLayout->addWidget(m_new);
    layout->addWidget(m_group);
    layout->addStretch();
}

void CSelInstrPropPage::initializePage()
{
    const SetupTexts& t = m_wizard.texts();
    m_title->setText(Q(t.revisionTitle));
    m_group->setTitle(Q(t.revisionTitle));
    m_old->setText(Q(t.oldRevision));
    m_new->setText(Q(t.newRevision));
    m_instruction->setText(Q(t.revisionInstruction));
    m_old->setChecked(true);
}

bool CSelInstrPropPage::validatePage()
{
    m_wizard.m_revision = m_new->isChecked() ? Revision::New : Revision::Old;
    return true;
}

// --- Page 5 ------------------------------------------------------------------------------

CSelDirPropPage::CSelDirPropPage(CSetupWizard& wizard) : m_wizard(wizard)
{
    auto* layout = PageLayout(this);
    m_text = new QLabel(this);
    layout->addSpacing(12);
    layout->addWidget(m_text);
    auto* row = new QHBoxLayout;
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(QStringLiteral("folder"));
    m_folder->setEnabled(false);
    m_browse = new QPushButton(this);
    m_browse->setObjectName(QStringLiteral("browse"));
    row->addWidget(m_folder, 1);
    row->addWidget(m_browse);
    layout->addLayout(row);
    layout->addSpacing(12);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    layout->addWidget(m_status);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    layout->addWidget(m_progress);
    layout->addStretch();
    connect(m_browse, &QPushButton::clicked, this, &CSelDirPropPage::Browse);
}

void CSelDirPropPage::initializePage()
{
    const SetupTexts& t = m_wizard.texts();
    m_wizard.m_baseFolder = ProposedBaseFolder(m_wizard.options().user);
    m_text->setText(Q(t.folderText));
    m_browse->setText(Q(t.browse));
    m_status->setText(Q(t.copyingPrefix));
    m_status->hide();
    m_progress->setValue(0);
    ShowFolder();
    const char* problem = NoHomeProblem(m_wizard.options().user, m_wizard.m_language);
    m_browse->setEnabled(!problem);
    if (problem) m_wizard.prompts().ShowMessage(problem, MessageIcon::Error);
}

void CSelDirPropPage::ShowFolder()
{
    const bool none = m_wizard.m_baseFolder.empty();
    m_folder->setText(none ? QString() : Q(InstallFolderFor(m_wizard.m_baseFolder, m_wizard.m_revision).string()));
}

void CSelDirPropPage::Browse()
{
    QFileDialog dialog(this, Q(m_wizard.texts().caption), Q(m_wizard.m_baseFolder.parent_path().string()),
                       QStringLiteral("Sonara4 (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(QStringLiteral("Sonara4"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    m_wizard.m_baseFolder = dialog.selectedFiles().first().toStdString();
    ShowFolder();
}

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
    m_wizard.SetCancelEnabled(false);
    m_browse->setEnabled(false);
    m_progress->setValue(0);
    const InstallResult result =
        RunInstall(m_wizard.m_plan, m_wizard.m_language, m_wizard.prompts(), *this, m_wizard.options().libraryProbe);
    QApplication::restoreOverrideCursor();
    m_browse->setEnabled(true);
    if (result.outcome == InstallOutcome::EndInstaller) {
        m_wizard.EndInstaller();
        return false;
    }
    // Staying on the page leaves the user free to choose another folder or to give up.
    if (result.outcome == InstallOutcome::Stay) m_wizard.SetCancelEnabled(true);
    return result.outcome == InstallOutcome::Done;
}

void CSelDirPropPage::ShowStatus(const std::string& text)
{
    m_status->setText(Q(text));
    m_status->show();
}

void CSelDirPropPage::Advance(int steps)
{
    m_progress->setValue(std::min(100, m_progress->value() + 10 * steps));
}

void CSelDirPropPage::Pause(int milliseconds)
{
    const int ms = static_cast<int>(milliseconds * m_wizard.options().pauseScale);
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// --- Page 6 ------------------------------------------------------------------------------

CEndPropPage::CEndPropPage(CSetupWizard& wizard) : m_wizard(wizard)
{
    auto* layout = PageLayout(this);
    m_text = new QLabel(this);
    m_text->setWordWrap(true);
    layout->addSpacing(12);
    layout->addWidget(m_text);
    m_desktop = new QCheckBox(this);
    m_desktop->setObjectName(QStringLiteral("desktop"));
    layout->addWidget(m_desktop);
    m_picture = new QLabel(this);
    m_picture->setPixmap(ProgramPicture(96));
    m_picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_picture, 1);
    setFinalPage(true);
}

void CEndPropPage::initializePage()
{
    const SetupTexts& t = m_wizard.texts();
    m_wizard.setWindowTitle(Q(CaptionFor(WizardPage::End, m_wizard.m_language)));
    m_text->setText(Q(t.shortcutQuestion));
    m_desktop->setText(Q(t.shortcutCheck));
    m_desktop->setChecked(true);
    m_wizard.SetCancelEnabled(false);
}

bool CEndPropPage::DesktopEntryWanted() const { return m_desktop->isChecked(); }

}  // namespace sonara4
