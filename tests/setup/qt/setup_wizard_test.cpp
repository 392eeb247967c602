/*
 * Drives the setup wizard and the uninstall dialog by clicking their buttons, with a medium copy
 * and a home made afresh for each test. The fixture builds and shows the wizard in SetUp, and
 * ToFolderPage walks it to the point where one more Next installs. Questions and messages go to
 * RecordingPrompts, so a test scripts answers beforehand and reads the texts afterwards. The
 * uninstall tests first install through the wizard, press Finish, and only then open the dialog on
 * the resulting folder.
 */
#include "setup/qt/setup_wizard.h"

#include <QtCore/QProcess>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <fstream>

#include <gtest/gtest.h>

#include "medium_fixture.h"
#include "uninstall/qt/uninstall_dlg.h"
#include "uninstall/unattended_uninstall.h"
#include "uninstall/uninstall_texts.h"

namespace sonara4 {
namespace {

namespace fs = std::filesystem;
using testing::Lines;
using testing::MediumAndHome;
using testing::RecordingPrompts;

// Pictures of each page go to $SONARA4_SETUP_SHOTS when it names a folder.
void Shot(QWidget& w, const QString& name)
{
    // An unset variable reads as an empty string, so an ordinary run takes no pictures. The name
    // comes without its ending: "setup_en_1_language" is saved as setup_en_1_language.png.
    const QString dir = qEnvironmentVariable("SONARA4_SETUP_SHOTS");
    if (!dir.isEmpty()) w.grab().save(dir + "/" + name + ".png");
}

// Clicks the dialog's button with that text; false when there is none.
bool ClickButton(QWidget& dialog, const QString& text)
{
    // Matches the whole text, so the caller must know the dialog's language; a false result also
    // serves to prove that a button in the other language is not there.
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
        if (b->text() != text) continue;
        b->click();
        return true;
    }
    return false;
}

struct WizardRun : ::testing::Test {
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so the bodies may use wizard without
        // checking it for null.
        if (!MediumAndHome::Available()) GTEST_SKIP() << "the medium is built by the target sonara4_medium";
        CSetupWizard::Options options;
        options.sourceFolder = media.medium();
        options.user = media.user();
        options.pauseScale = 0;
        // Called while the files are copied: a picture of the folder page at work.
        options.libraryProbe = [this](const std::string&) {
            // The lambda captures the fixture, not the wizard, so it can be set before the wizard
            // exists. The flag limits it to one picture however often it is called.
            if (!copyingShot) Shot(*wizard, "setup_5_copying");
            copyingShot = true;
            return true;
        };
        wizard = std::make_unique<CSetupWizard>(options, prompts);
        wizard->show();
    }
    QAbstractButton* Button(QWizard::WizardButton which) { return wizard->button(which); }
    // Searches the current page only: the welcome and licence pages both have a "text" field, and
    // this finds the one on show. It gives null when the name or type does not match, and the
    // tests use the result directly.
    template <typename T> T* Find(const char* name) { return wizard->currentPage()->findChild<T*>(name); }
    // QAbstractButton::click does nothing on a disabled button, so this can also be used to check
    // that Next is barred.
    void Next() { Button(QWizard::NextButton)->click(); }
    WizardPage Page() const { return static_cast<WizardPage>(wizard->currentId()); }
    bool BackEnabled() { return Button(QWizard::BackButton)->isEnabled(); }
    bool NextEnabled() { return Button(QWizard::NextButton)->isEnabled(); }

    // Walks to the folder page in a language, taking a picture of every page.
    void ToFolderPage(bool english, Revision revision, const QString& shots)
    {
        // Expects the wizard on its language page. Each choice is made before the picture and
        // before Next, since the licence page lets Next through only after "accept".
        Find<QRadioButton>(english ? "english" : "italian")->click();
        Shot(*wizard, shots + "1_language");
        Next();
        Shot(*wizard, shots + "2_welcome");
        Next();
        Find<QRadioButton>("accept")->click();
        Shot(*wizard, shots + "3_licence");
        Next();
        Find<QRadioButton>(revision == Revision::New ? "new" : "old")->click();
        Shot(*wizard, shots + "4_revision");
        Next();
        Shot(*wizard, shots + "5_folder");
    }

    // Members are destroyed in reverse order, so the wizard goes before the prompts and the
    // folders it was set up with.
    MediumAndHome media;
    RecordingPrompts prompts;
    std::unique_ptr<CSetupWizard> wizard;
    bool copyingShot = false;
};

TEST_F(WizardRun, EnglishInstallOfTheNewRevisionWithButtonRulesAndDesktopEntry)
{
    EXPECT_EQ(Page(), WizardPage::Language);
    // The wizard starts in Italian; choosing a language changes the button texts at once, without
    // leaving the page.
    EXPECT_EQ(Button(QWizard::NextButton)->text(), "Avanti");
    EXPECT_FALSE(BackEnabled());
    Find<QRadioButton>("english")->click();
    EXPECT_EQ(Button(QWizard::NextButton)->text(), "Next");
    EXPECT_EQ(Button(QWizard::CancelButton)->text(), "Cancel");
    Next();

    EXPECT_EQ(Page(), WizardPage::Welcome);
    EXPECT_EQ(wizard->windowTitle(), "Sonara4 Setup");
    EXPECT_TRUE(Find<QPlainTextEdit>("text")->toPlainText().startsWith("Welcome to the Sonara4 Setup."));
    // Every page after the language page goes back; the language page keeps the choice.
    ASSERT_TRUE(BackEnabled());
    Button(QWizard::BackButton)->click();
    EXPECT_EQ(Page(), WizardPage::Language);
    EXPECT_TRUE(Find<QRadioButton>("english")->isChecked());
    EXPECT_FALSE(BackEnabled());
    Next();
    Next();

    // The licence page: Next only after Accept; Decline after Accept takes Next away again.
    EXPECT_EQ(Page(), WizardPage::Licence);
    EXPECT_TRUE(BackEnabled());
    EXPECT_FALSE(NextEnabled());
    // Next is disabled here, so the click must leave the wizard on the licence page.
    Next();
    EXPECT_EQ(Page(), WizardPage::Licence);
    Find<QRadioButton>("accept")->click();
    EXPECT_TRUE(NextEnabled());
    EXPECT_TRUE(BackEnabled());
    Find<QRadioButton>("decline")->click();
    EXPECT_FALSE(NextEnabled());
    Button(QWizard::BackButton)->click();
    EXPECT_EQ(Page(), WizardPage::Welcome);
    Next();
    EXPECT_FALSE(Find<QRadioButton>("accept")->isChecked());
    Find<QRadioButton>("accept")->click();
    Next();

    EXPECT_EQ(Page(), WizardPage::Revision);
    EXPECT_TRUE(Find<QRadioButton>("old")->isChecked());
    EXPECT_TRUE(Find<QLabel>("instruction")->text().startsWith("Check the rear panel"));
    EXPECT_TRUE(BackEnabled());
    Find<QRadioButton>("new")->click();
    Next();

    EXPECT_EQ(Page(), WizardPage::Folder);
    EXPECT_EQ(Find<QLineEdit>("folder")->text().toStdString(), (media.home() / "Sonara4_N").string());
    EXPECT_TRUE(BackEnabled());
    // This click does the whole installation before it returns: the End page is already current on
    // the next check. Cancel is then disabled, as there is nothing left to call off.
    Next();

    EXPECT_EQ(Page(), WizardPage::End);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_FALSE(Button(QWizard::CancelButton)->isEnabled());
    EXPECT_EQ(Button(QWizard::FinishButton)->text(), "Finish");
    EXPECT_TRUE(Find<QCheckBox>("desktop")->isChecked());
    // The desktop box is still ticked when Finish is pressed, and this run's list has 27 lines
    // with the desktop entry last. The Italian run below unticks it and gets 26.
    Button(QWizard::FinishButton)->click();

    EXPECT_EQ(wizard->ExitCode(), 0);
    EXPECT_FALSE(wizard->isVisible());
    const fs::path folder = media.home() / "Sonara4_N";
    const auto list = Lines(folder / "UnInstall_Sonara4.txt");
    ASSERT_EQ(list.size(), 27u);  // the files, the session file type, two menu entries, the desktop entry
    EXPECT_EQ(list.back(), (media.user().desktop / "Sonara4_n.desktop").string());
    EXPECT_TRUE(fs::exists(media.user().desktop / "Sonara4_n.desktop"));
}

TEST_F(WizardRun, ItalianInstallOfTheOldRevisionWithoutDesktopEntry)
{
    ToFolderPage(false, Revision::Old, "setup_it_");
    EXPECT_EQ(wizard->windowTitle(), "Installazione Sonara4");
    EXPECT_EQ(Button(QWizard::NextButton)->text(), "Avanti");
    Next();
    ASSERT_EQ(Page(), WizardPage::End);
    EXPECT_EQ(Button(QWizard::FinishButton)->text(), "Fine");
    EXPECT_EQ(Find<QCheckBox>("desktop")->text(), "Icona del programma sul desktop");
    Shot(*wizard, "setup_it_6_end");
    Find<QCheckBox>("desktop")->click();
    Button(QWizard::FinishButton)->click();
    const fs::path folder = media.home() / "Sonara4_O";
    EXPECT_EQ(Lines(folder / "UnInstall_Sonara4.txt").size(), 26u);  // no desktop entry
    EXPECT_FALSE(fs::exists(media.user().desktop / "Sonara4_o.desktop"));
    // The licence installed follows the language chosen on the first page, so an Italian run must
    // hold the Italian text.
    EXPECT_NE(testing::FileText(folder / "License.txt").find("Licenza"), std::string::npos);
}

TEST_F(WizardRun, OverwriteNoStaysOnTheFolderPageAndCancelWorksAgain)
{
    // The folder page proposes this same folder for the new revision, so having it there
    // beforehand brings up the overwrite question.
    fs::create_directories(media.home() / "Sonara4_N");
    // Only the first question gets a No from the test; it must leave the wizard on the folder page
    // with Cancel usable.
    prompts.answers = {false};
    ToFolderPage(true, Revision::New, "setup_en_");
    Next();
    EXPECT_EQ(Page(), WizardPage::Folder);
    EXPECT_EQ(prompts.questions, std::vector<std::string>{"Folder already exists. Do you want to overwrite it ?"});
    EXPECT_TRUE(Button(QWizard::CancelButton)->isEnabled());
    // Yes the second time installs over the folder.
    Next();
    EXPECT_EQ(Page(), WizardPage::End);
    Shot(*wizard, "setup_en_6_end");
}

TEST_F(WizardRun, AMissingLicenceTextEndsTheInstallerWithMinusOne)
{
    // Only the English text is removed, so the run must choose English to meet the error. It shows
    // up twice: when the licence page opens, and later when the licence is to be copied.
    fs::remove(media.medium() / "data/ENG/License.txt");
    Find<QRadioButton>("english")->click();
    Next();
    Next();
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"Error:Unable to open License.txt file"});
    EXPECT_TRUE(Find<QPlainTextEdit>("text")->toPlainText().isEmpty());
    // The empty licence page can still be accepted. The three clicks that follow go to the
    // revision page, to the folder page, and into the installation, which fails.
    Find<QRadioButton>("accept")->click();
    Next();
    Next();
    Next();
    // rfind with position 0 tests for a prefix, leaving the rest of the message open. The prefix
    // is Italian even in this English run.
    EXPECT_EQ(prompts.messages.back().rfind("Error in copia della licenza \nInstallazione fallita", 0), 0u);
    EXPECT_EQ(wizard->ExitCode(), -1);
    EXPECT_FALSE(wizard->isVisible());
}

TEST_F(WizardRun, TheInstalledProgramStartsInItsFolderAndTheUninstallerRemovesTheInstallation)
{
    ToFolderPage(true, Revision::New, "setup_en_");
    Next();
    Button(QWizard::FinishButton)->click();
    const fs::path folder = media.home() / "Sonara4_N";

    // The installed program runs from its folder until it is stopped.
    QProcess program;
    program.setWorkingDirectory(QString::fromStdString(folder.string()));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program start without a display; HOME points at the test's
    // home, not at that of whoever runs the tests.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", QString::fromStdString(media.home().string()));
    program.setProcessEnvironment(env);
    program.start(QString::fromStdString((folder / "Sonara4").string()), {});
    ASSERT_TRUE(program.waitForStarted(5000));
    // False means that the 2.5 seconds ran out with the program still going, which is the success
    // here. If it ended early, its stderr explains why.
    EXPECT_FALSE(program.waitForFinished(2500)) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    // Waits for the killed program to be gone before the uninstaller works on its folder.
    program.waitForFinished(5000);

    std::ofstream(folder / "noise.sal") << "user data";
    // Read now, because the uninstaller removes this list along with the files it names.
    const auto listed = Lines(folder / "UnInstall_Sonara4.txt");
    // The installer made the desktop folder, the menu folders and the handbook's.
    ASSERT_TRUE(fs::is_directory(media.user().desktop));
    ASSERT_TRUE(fs::is_directory(folder / "Help_Sonara4"));
    RecordingPrompts uninstallPrompts;
    CUninstallDlg dialog(PlacesFor(folder, media.user()), uninstallPrompts, 0);
    dialog.show();
    Shot(dialog, "setup_uninstall");
    // An English installation has an English uninstaller.
    EXPECT_EQ(dialog.windowTitle(), "Uninstall Sonara4");
    EXPECT_FALSE(ClickButton(dialog, "Annulla"));
    ASSERT_TRUE(ClickButton(dialog, "OK"));
    EXPECT_EQ(uninstallPrompts.messages,
              std::vector<std::string>{"Uninstall Complete.\r\nPlease remove the folder " + folder.string() + " manually."});
    // symlink_status looks at the link itself; plain exists would follow it and report a leftover
    // link with a missing target as gone.
    for (const std::string& line : listed) EXPECT_FALSE(fs::exists(fs::symlink_status(line))) << line;
    EXPECT_TRUE(fs::exists(folder / "noise.sal"));
    EXPECT_FALSE(fs::exists(folder / "UnInstall_Sonara4.txt"));
    // The folders it made, left empty, go; the installation folder keeps the user's file.
    for (const fs::path& made : {folder / "Help_Sonara4", media.user().desktop, media.user().applications})
        EXPECT_FALSE(fs::exists(made)) << made;
    // Exactly one entry is left, the user's noise.sal.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(WizardRun, TheUninstallerKeepsFoldersThatWereThereOrHoldTheUsersFiles)
{
    // Made before the installation, so the desktop folder is not one the installer created and
    // must outlive the uninstaller even when empty.
    fs::create_directories(media.user().desktop);
    ToFolderPage(false, Revision::Old, "setup_it_");
    Next();
    Button(QWizard::FinishButton)->click();
    const fs::path folder = media.home() / "Sonara4_O";
    std::ofstream(folder / "Help_Sonara4/notes.htm") << "mine";
    RecordingPrompts uninstallPrompts;
    CUninstallDlg dialog(PlacesFor(folder, media.user()), uninstallPrompts, 0);
    ASSERT_TRUE(ClickButton(dialog, "OK"));
    ASSERT_EQ(uninstallPrompts.messages.size(), 1u);
    EXPECT_EQ(uninstallPrompts.messages[0].rfind("Disinstallazione completata.", 0), 0u) << uninstallPrompts.messages[0];
    // The desktop folder was the user's; the handbook folder holds the user's page.
    EXPECT_TRUE(fs::is_directory(media.user().desktop));
    EXPECT_TRUE(fs::exists(folder / "Help_Sonara4/notes.htm"));
    // The installer's own page goes although its folder stays for the sake of notes.htm.
    EXPECT_FALSE(fs::exists(folder / "Help_Sonara4/graphs.htm"));
}

TEST_F(WizardRun, UninstallCancelTouchesNothing)
{
    ToFolderPage(false, Revision::Old, "setup_it_");
    Next();
    Button(QWizard::FinishButton)->click();
    const fs::path folder = media.home() / "Sonara4_O";
    RecordingPrompts uninstallPrompts;
    CUninstallDlg dialog(PlacesFor(folder, media.user()), uninstallPrompts, 0);
    dialog.show();
    // An Italian installation has an Italian uninstaller.
    EXPECT_EQ(dialog.windowTitle(), "Disinstallazione di Sonara4");
    ASSERT_TRUE(ClickButton(dialog, "Annulla"));
    EXPECT_TRUE(uninstallPrompts.messages.empty());
    // The list is whole, with its 27 lines: the desktop box was left ticked in this run.
    EXPECT_EQ(Lines(folder / "UnInstall_Sonara4.txt").size(), 27u);
}

// Without HOME the folder page proposes no folder, says why in the wizard's language, and
// Next installs nothing anywhere.
TEST_F(WizardRun, WithoutHomeTheFolderPageSaysSoAndProposesNothing)
{
    CSetupWizard::Options options;
    options.sourceFolder = media.medium();
    // A lookup that finds no variable at all stands for an environment without HOME. This wizard
    // replaces the one from SetUp.
    options.user = FindUserFolders([](const char*) -> const char* { return nullptr; });
    options.pauseScale = 0;
    wizard = std::make_unique<CSetupWizard>(options, prompts);
    wizard->show();
    ToFolderPage(false, Revision::Old, "setup_nohome_");
    const std::string noHome = "La variabile HOME non è impostata: manca la cartella home in cui installare Sonara4.";
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].rfind(noHome, 0), 0u) << prompts.messages[0];
    EXPECT_TRUE(Find<QLineEdit>("folder")->text().isEmpty());
    EXPECT_FALSE(Find<QPushButton>("browse")->isEnabled());
    Next();
    EXPECT_EQ(Page(), WizardPage::Folder);
    // The first message came on reaching the page; Next repeats the same text and asks nothing.
    EXPECT_EQ(prompts.messages, std::vector<std::string>(2, prompts.messages[0]));
    EXPECT_TRUE(prompts.questions.empty());
    // An empty home path joined with the folder name would end up at the root of the file system,
    // so that is where a stray installation is looked for.
    EXPECT_FALSE(fs::exists("/Sonara4_O"));
    EXPECT_FALSE(fs::exists("/Sonara4"));
}

}  // namespace
}  // namespace sonara4
