/*
 * Runs whole installations and removals against a private copy of the built medium and a temporary
 * home, then looks at the files left on disk. The fixture makes the plan, RunInstall carries it
 * out, FinishInstall does the work of the last page, and RunUninstall removes what the list in the
 * install folder names. That list ties the stages together: the installation writes it, finishing
 * can append to it, and the removal follows it. Prompts and progress go to recording objects, so
 * messages, questions and answers can be checked without a window.
 */
#include "setup/install_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "medium_fixture.h"
#include "setup/finish_install.h"
#include "setup/settings_keys_merge.h"
#include "uninstall/removal_rules.h"
#include "uninstall/unattended_uninstall.h"

namespace sonara4 {
namespace {

namespace fs = std::filesystem;
using testing::FileText;
using testing::Lines;
using testing::MediumAndHome;
using testing::RecordingPrompts;
using testing::RecordingView;

// GoogleTest makes a new fixture object for each test, so no test sees the files or messages of
// another. Within one test they add up, which is why some tests clear the messages between runs.
struct InstallFromMedium : ::testing::Test {
    void SetUp() override
    {
        // A skip here also keeps the test body from running; without the built medium there would
        // be nothing to install from.
        if (!MediumAndHome::Available()) GTEST_SKIP() << "the medium is built by the target sonara4_medium";
    }
    // Makes a new plan on each call and keeps it, because ExpectedList and FinishInstall have to
    // work on the plan that was just run. The lambda reports each library as present, so no
    // message depends on the machine.
    InstallResult Install(Revision revision, SetupLanguage language)
    {
        plan = MakeInstallPlan(media.Choice(revision, language));
        return RunInstall(plan, language, prompts, view, [](const std::string&) { return true; });
    }
    // What a complete installation lists: every copy of the plan, then the two menu entries.
    std::vector<std::string> ExpectedList() const
    {
        std::vector<std::string> lines;
        for (const InstallStep& s : plan.steps)
            if (s.kind == StepKind::Copy) lines.push_back(s.destination.string());
        lines.push_back(plan.entries.programEntry.string());
        lines.push_back(plan.entries.uninstallerEntry.string());
        return lines;
    }
    // Follows links, so for a link it gives the mode of the target.
    fs::perms Mode(const fs::path& p) const { return fs::status(p).permissions() & fs::perms::mask; }

    MediumAndHome media;
    InstallPlan plan;
    RecordingPrompts prompts;
    RecordingView view;
};

TEST_F(InstallFromMedium, InstallsTheChosenBuildWithItsFilesListAndEntriesInBothLanguages)
{
    struct Row {
        Revision revision;
        SetupLanguage language;
        const char* folder;
        const char* entry;
        const char* comment;
        const char* licenceWord;
    };
    const Row rows[] = {
        {Revision::Old, SetupLanguage::Italian, "Sonara4_O", "Sonara4_o.desktop", "Comment=Scarica", "Licenza"},
        {Revision::New, SetupLanguage::English, "Sonara4_N", "Sonara4_n.desktop", "Comment=Download", "Licence"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.folder);
        // Without this reset the 100 left by the first row would satisfy the progress check of the
        // second. The messages are not reset: both rows have to run without one.
        view = {};
        const InstallResult result = Install(r.revision, r.language);
        ASSERT_EQ(result.outcome, InstallOutcome::Done);
        EXPECT_TRUE(prompts.messages.empty());
        const fs::path folder = media.home() / r.folder;
        EXPECT_EQ(plan.folder, folder);

        // The list names every copied file and the two entries, in order, one absolute path a line.
        EXPECT_EQ(Lines(folder / "UnInstall_Sonara4.txt"), ExpectedList());
        EXPECT_EQ(ExpectedList().size(), 26u);  // 6 files, 17 handbook files, the file type, 2 entries
        for (const InstallStep& s : plan.steps)
            if (s.kind == StepKind::Copy) {
                // Reads through links, so the program, which is a link in the test medium, is
                // compared by the content of its target.
                EXPECT_TRUE(testing::SameBytes(s.destination, s.source)) << s.destination;
            }

        const std::string rev = r.revision == Revision::Old ? "OldRev" : "NewRev";
        // The source path is put together here without the plan, so a plan that took the other
        // revision's program would be caught.
        EXPECT_TRUE(testing::SameBytes(folder / "Sonara4", media.medium() / "data" / rev / "Sonara4"));
        EXPECT_NE(FileText(folder / "License.txt").find(r.licenceWord), std::string::npos);
        EXPECT_EQ(Mode(folder / "Sonara4") & fs::perms::owner_exec, fs::perms::owner_exec);
        EXPECT_EQ(Mode(folder / "UnInstall_Sonara4") & fs::perms::owner_exec, fs::perms::owner_exec);
        EXPECT_EQ(view.progress, 100);

        const std::string entry = FileText(media.user().applications / "Arvicon" / r.entry);
        // The program's entry opens session files, which the user's file types now know.
        EXPECT_NE(entry.find("Exec=\"" + (folder / "Sonara4").string() + "\" %f\n"), std::string::npos);
        // The line breaks on both sides make this match a whole line.
        EXPECT_NE(entry.find("\nMimeType=application/x-sonara4-session;\n"), std::string::npos);
        const fs::path mime = media.user().mimePackages / "sonara4-session.xml";
        EXPECT_TRUE(testing::SameBytes(mime, std::string(SONARA4_RES_DIR) + "/desktop/sonara4-session.xml"));
        // The system's file type database is built by an external tool. Only where it is found can
        // the generated file be expected: packages/sonara4-session.xml leads to
        // application/x-sonara4-session.xml, two parents up and down again.
        if (std::system("command -v update-mime-database >/dev/null 2>&1") == 0) {
            EXPECT_TRUE(fs::exists(mime.parent_path().parent_path() / "application/x-sonara4-session.xml"));
        }
        EXPECT_NE(entry.find("Path=" + folder.string() + "\n"), std::string::npos);
        EXPECT_NE(entry.find(r.comment), std::string::npos);
        EXPECT_NE(FileText(media.user().applications / "Arvicon" / ("UnInstall_" + std::string(r.entry)))
                      .find("Exec=\"" + (folder / "UnInstall_Sonara4").string() + "\""),
                  std::string::npos);

        // The entries pass the freedesktop checker where it is installed (desktop-file-utils).
        if (std::system("command -v desktop-file-validate >/dev/null 2>&1") == 0) {
            // The single quotes keep the shell from splitting a path at a blank; they hold as long
            // as the temporary path has no single quote itself.
            const std::string check = "desktop-file-validate '" + plan.entries.programEntry.string() + "' '" +
                                      plan.entries.uninstallerEntry.string() + "'";
            EXPECT_EQ(std::system(check.c_str()), 0);
        }

        // Finish with the desktop box ticked appends the desktop entry, executable as desktops want.
        FinishInstall(plan, r.language, true);
        const fs::path desktop = media.user().desktop / r.entry;
        // The desktop entry has to be in the list, and as its last line, for the uninstaller to
        // remove it later.
        EXPECT_EQ(Lines(folder / "UnInstall_Sonara4.txt").back(), desktop.string());
        EXPECT_EQ(Mode(desktop) & fs::perms::owner_exec, fs::perms::owner_exec);
    }
}

TEST_F(InstallFromMedium, OverwriteNoKeepsThePageAndTouchesNothing)
{
    // An empty folder is enough to bring up the question. It also makes the last check simple: a
    // list or a copied file would leave it no longer empty.
    fs::create_directories(media.home() / "Sonara4_O");
    prompts.answers = {false};
    const InstallResult result = Install(Revision::Old, SetupLanguage::English);
    EXPECT_EQ(result.outcome, InstallOutcome::Stay);
    EXPECT_EQ(prompts.questions, std::vector<std::string>{"Folder already exists. Do you want to overwrite it ?"});
    EXPECT_TRUE(fs::is_empty(media.home() / "Sonara4_O"));
}

TEST_F(InstallFromMedium, ReadOnlyFilesOfTheMediumBecomeWritableAtFinish)
{
    // Links are left out because changing permissions follows them: the programs in this medium
    // are links, and the change would reach the build itself.
    for (const auto& e : fs::recursive_directory_iterator(media.medium()))
        if (fs::is_regular_file(fs::symlink_status(e.path())))
            fs::permissions(e.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
    ASSERT_EQ(Install(Revision::New, SetupLanguage::English).outcome, InstallOutcome::Done);
    const fs::path folder = media.home() / "Sonara4_N";
    // The copies take over the read-only mode of their sources. Checking this before FinishInstall
    // shows that it is the finish that makes them writable.
    EXPECT_EQ(Mode(folder / "port.ini") & fs::perms::owner_write, fs::perms::none);
    EXPECT_EQ(Mode(folder / "Help_Sonara4/HomeSA4.htm") & fs::perms::owner_write, fs::perms::none);
    FinishInstall(plan, SetupLanguage::English, false);
    // The list is the measure here, so the two menu entries are checked along with the copied
    // files.
    for (const std::string& line : Lines(folder / "UnInstall_Sonara4.txt"))
        EXPECT_EQ(Mode(line) & fs::perms::owner_write, fs::perms::owner_write) << line;
    EXPECT_FALSE(fs::exists(media.user().desktop / "Sonara4_n.desktop"));
}

// A text or handbook page the medium lacks is found before anything is written: the
// licence ends the installer, a handbook page keeps the folder page; the message names it.
TEST_F(InstallFromMedium, AMissingLicenceOrHandbookPageIsNamedBeforeAnythingIsWritten)
{
    struct Row {
        const char* file;
        InstallOutcome outcome;
        const char* message;
    };
    // Each file is moved away and put back within its row, so a row lacks just its own file. The
    // handbook page is one of the five fixed pages, which the plan names whether or not the medium
    // has them.
    const Row rows[] = {
        {"data/ENG/License.txt", InstallOutcome::EndInstaller, "Error in copia della licenza \nInstallazione fallita"},
        {"data/NewRev/ENG/Help_Sonara4/SommarioSA4.htm", InstallOutcome::Stay, "ERROR: unable to copy Sonara4 help"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        const fs::path file = media.medium() / r.file;
        fs::rename(file, file.string() + ".away");
        prompts.messages.clear();
        EXPECT_EQ(Install(Revision::New, SetupLanguage::English).outcome, r.outcome);
        ASSERT_EQ(prompts.messages.size(), 1u);
        // The whole text is compared, so a second file named as missing would fail the test too.
        EXPECT_EQ(prompts.messages[0],
                  std::string(r.message) + "\n\nThe installation medium lacks these files; nothing was installed:\n" +
                      file.string());
        // The install folder must not even have been created; otherwise the next attempt would
        // meet the overwrite question.
        EXPECT_FALSE(fs::exists(media.home() / "Sonara4_N"));
        fs::rename(file.string() + ".away", file);
    }
    // Next again once the medium is whole installs, in the same folder (no second suffix).
    EXPECT_EQ(Install(Revision::New, SetupLanguage::English).outcome, InstallOutcome::Done);
    EXPECT_EQ(Lines(media.home() / "Sonara4_N/UnInstall_Sonara4.txt"), ExpectedList());
    EXPECT_FALSE(fs::exists(media.home() / "Sonara4_N_N"));
}

TEST_F(InstallFromMedium, MissingSystemLibrariesAreNamedWithTheirPackagesAndTheInstallationGoesOn)
{
    // The plan is made here because Install reports each library as present. This lambda lets a
    // single one be missing.
    plan = MakeInstallPlan(media.Choice(Revision::New, SetupLanguage::English));
    const InstallResult result = RunInstall(plan, SetupLanguage::English, prompts, view,
                                            [](const std::string& soname) { return soname != "libQt6SerialPort.so.6"; });
    // A missing library brings up a message but does not change the outcome.
    EXPECT_EQ(result.outcome, InstallOutcome::Done);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].find("libQt6SerialPort.so.6 (libqt6serialport6)"), std::string::npos);
    EXPECT_NE(prompts.messages[0].find("sudo apt install libqt6serialport6"), std::string::npos);
    // The real system has what the build linked.
    for (const RuntimeLibrary& library : ReadRuntimeLibraries(media.medium() / "data/libraries.txt"))
        EXPECT_TRUE(SystemHasLibrary(library.soname)) << library.soname;
}

TEST_F(InstallFromMedium, UninstallRemovesExactlyTheListedFilesAndKeepsTheUsersOwn)
{
    ASSERT_EQ(Install(Revision::Old, SetupLanguage::English).outcome, InstallOutcome::Done);
    FinishInstall(plan, SetupLanguage::English, true);
    const fs::path folder = media.home() / "Sonara4_O";
    // Written after the installation, so it is not in the list.
    std::ofstream(folder / "measurements.sal") << "kept";
    // Has to be read before the removal, which takes the list file away as well.
    const auto listed = Lines(folder / "UnInstall_Sonara4.txt");

    const UninstallResult r = RunUninstall(PlacesFor(folder, media.user()));
    EXPECT_TRUE(r.skipped.empty());
    EXPECT_TRUE(r.Complete());
    // Counts the lines of the list; the list file itself is removed without being counted.
    EXPECT_EQ(r.removed, static_cast<int>(listed.size()));
    // symlink_status does not follow links, so a link whose target is gone would still be found.
    for (const std::string& line : listed) EXPECT_FALSE(fs::exists(fs::symlink_status(line))) << line;
    std::vector<std::string> left;
    // Folders are left out of the comparison: it is about files, and the install folder has to
    // stay for the user's file.
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (!e.is_directory()) left.push_back(e.path().lexically_relative(folder).string());
    EXPECT_EQ(left, std::vector<std::string>{"measurements.sal"});
    EXPECT_FALSE(fs::exists(media.user().applications / "Arvicon"));
    // The user's file type database no longer knows sessions.
    EXPECT_FALSE(fs::exists(media.user().mimePackages.parent_path() / "application/x-sonara4-session.xml"));
}

// Both revisions installed share the session file type: it goes with the last of them.
TEST_F(InstallFromMedium, TheSessionFileTypeStaysWhileTheOtherRevisionIsInstalled)
{
    ASSERT_EQ(Install(Revision::Old, SetupLanguage::English).outcome, InstallOutcome::Done);
    ASSERT_EQ(Install(Revision::New, SetupLanguage::English).outcome, InstallOutcome::Done);
    // The path does not depend on the revision, so both lists name this one file.
    const fs::path mime = media.user().mimePackages / "sonara4-session.xml";

    UninstallResult r = RunUninstall(PlacesFor(media.home() / "Sonara4_O", media.user()));
    EXPECT_TRUE(r.Complete());
    // Leaving the shared file in place counts neither as skipped nor as incomplete, so the user is
    // not told to remove it by hand.
    EXPECT_TRUE(r.skipped.empty());
    EXPECT_TRUE(fs::exists(mime));

    r = RunUninstall(PlacesFor(media.home() / "Sonara4_N", media.user()));
    EXPECT_TRUE(r.Complete());
    EXPECT_FALSE(fs::exists(mime));
}

// Installing again over an installation keeps the user's settings: a key the new version
// has and the user's file lacks is added, nothing the user set changes.
TEST_F(InstallFromMedium, ASecondInstallKeepsTheUsersSettings)
{
    ASSERT_EQ(Install(Revision::New, SetupLanguage::English).outcome, InstallOutcome::Done);
    const fs::path folder = media.home() / "Sonara4_N";
    // Has a value for each key the new file brings, so the file has to come out byte for byte the
    // same.
    const std::string port = "AUTODETECT=0\r\nCOM= COM1\r\nBAUDRATE= 19200\r\nPARITY= N\r\nNUMBIT= 8\r\nBITSTOP= 1\r\n"
                             "FLOW_CTRL= N\r\n";
    std::ofstream(folder / "port.ini", std::ios::binary) << port;
    std::ofstream(folder / "Sonara4.ini", std::ios::binary) << "HANDBOOK = mine.htm\r\nUSER_KEY=1\r\n";
    // No answer is set for the overwrite question, and the installation goes on over the existing
    // folder.
    ASSERT_EQ(Install(Revision::New, SetupLanguage::English).outcome, InstallOutcome::Done);
    EXPECT_EQ(FileText(folder / "port.ini"), port);
    // PRINT_GRAPH_TYPE is missing and goes in behind HANDBOOK, the key before it in the new file,
    // with the line end the user's file has. The blanks around the user's equals sign and the
    // unknown USER_KEY stay.
    EXPECT_EQ(FileText(folder / "Sonara4.ini"), "HANDBOOK = mine.htm\r\nPRINT_GRAPH_TYPE=AUTO\r\nUSER_KEY=1\r\n");
    // Kept settings files are listed like copied ones, and the list is written anew: appending to
    // the old one would give each line twice.
    EXPECT_EQ(Lines(folder / "UnInstall_Sonara4.txt"), ExpectedList());
}

TEST(SettingsKeys, MissingKeysAreAddedInTheNewFilesOrderAndTheUsersLinesKept)
{
    struct Row {
        const char* defaults;
        const char* user;
        const char* result;
    };
    // A missing key goes in behind the key that comes before it in the defaults. In the third row
    // B follows A and C follows B, both with the user's line end, and X=0 stays last without one.
    // Blanks around a key do not count when it is looked up, so "A = 5" supplies A. An empty file
    // gets the defaults, and a file that lacks nothing is not even given a final line end.
    const Row rows[] = {
        {"A=1\nB=2\n", "A=9\nB=8\n", "A=9\nB=8\n"},
        {"A=1\nB=2\nC=3\n", "C=7\n", "A=1\nB=2\nC=7\n"},  // before the first key the user has: at the top
        {"A=1\nB=2\nC=3\n", "A=5\r\nX=0", "A=5\r\nB=2\r\nC=3\r\nX=0"},
        {"A=1\nB=2\n", "A = 5\nextra line\n", "A = 5\nB=2\nextra line\n"},
        {"A=1\n", "", "A=1\n"},
        {"A=1\n", "A=2", "A=2"},
    };
    for (const Row& r : rows) EXPECT_EQ(SettingsWithMissingKeys(r.defaults, r.user), r.result) << r.user;
}

// A medium that lacks a file the installation needs installs nothing: the message names
// what is missing, and an earlier installation in the folder stays as it was.
TEST_F(InstallFromMedium, AMediumLackingTheProgramInstallsNothingAndNamesIt)
{
    const fs::path folder = media.home() / "Sonara4_O";
    const fs::path missing = media.medium() / "data/OldRev/Sonara4";
    // The order matters: the first pass needs a home without the folder, the second fills it. In
    // between the medium is made whole again, as the earlier installation has to succeed.
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "over an earlier installation" : "first installation");
        if (earlier) {
            ASSERT_EQ(Install(Revision::Old, SetupLanguage::Italian).outcome, InstallOutcome::Done);
            FinishInstall(plan, SetupLanguage::Italian, true);
        }
        const std::string listBefore = FileText(folder / "UnInstall_Sonara4.txt");
        fs::rename(missing, missing.string() + ".away");
        prompts.messages.clear();
        EXPECT_EQ(Install(Revision::Old, SetupLanguage::Italian).outcome, InstallOutcome::EndInstaller);
        fs::rename(missing.string() + ".away", missing);
        ASSERT_EQ(prompts.messages.size(), 1u);
        // rfind from position 0 tests only the beginning; the names of the missing files follow in
        // the same message.
        EXPECT_EQ(prompts.messages[0].rfind("Errore durante la copia dell' eseguibile \nInstallazione fallita", 0), 0u);
        EXPECT_NE(prompts.messages[0].find("Sul supporto di installazione mancano questi file"), std::string::npos);
        EXPECT_NE(prompts.messages[0].find(missing.string()), std::string::npos);
        // The checks against earlier serve both passes: nothing appears in the first, nothing
        // vanishes in the second.
        EXPECT_EQ(fs::exists(folder), earlier);
        EXPECT_EQ(fs::exists(plan.entries.programEntry), earlier);
        EXPECT_EQ(fs::exists(folder / "Sonara4"), earlier);
        EXPECT_EQ(FileText(folder / "UnInstall_Sonara4.txt"), listBefore);
    }
}

// A copy that fails on the way stops the installation and takes back what it added; what
// was in the folder before stays.
TEST_F(InstallFromMedium, AFailedCopyTakesBackWhatTheInstallationAdded)
{
    const fs::path folder = media.home() / "Sonara4_N";
    // The uninstaller and the licence are copied before the program, so there is something to take
    // back when this copy fails.
    fs::create_directories(folder / "Sonara4");  // the program cannot be copied over a folder
    std::ofstream(folder / "notes.txt") << "the user's";
    const InstallResult result = Install(Revision::New, SetupLanguage::English);
    EXPECT_EQ(result.outcome, InstallOutcome::EndInstaller);
    // The text is the same as in the Italian installation above; the message for a failed program
    // copy does not follow the chosen language.
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"Errore durante la copia dell' eseguibile \nInstallazione fallita"});
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(folder)) left.push_back(e.path().lexically_relative(folder));
    // The iterator gives no fixed order. Sorted by bytes, capitals come first, so Sonara4 stands
    // before notes.txt.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Sonara4", "notes.txt"}));
    // The entries are the plan's last work, so a run that stops at the program leaves no menu
    // folder behind.
    EXPECT_FALSE(fs::exists(media.user().applications / "Arvicon"));
}

}  // namespace
}  // namespace sonara4
