// The installer and the uninstaller run without a window as an administrator's script would
// run them: from the medium, with a temporary home, without a display.
#include <gtest/gtest.h>

#include <fstream>

#include "medium_fixture.h"
#include "program_run.h"

namespace sonara4 {
namespace {

namespace fs = std::filesystem;
using testing::FileText;
using testing::Lines;
using testing::MediumAndHome;
using testing::ProgramRun;

struct UnattendedRun : ::testing::Test {
    void SetUp() override
    {
        if (!MediumAndHome::Available()) GTEST_SKIP() << "the medium is built by the target sonara4_medium";
        // The installer finds the medium beside its own program: a copy of its own here.
        const fs::path setup = media.medium() / "setupsa4";
        const fs::path built = fs::read_symlink(setup);
        fs::remove(setup);
        fs::copy_file(built, setup);
        // Decoys: a file of the user's beside the installation and a link that points into it.
        std::ofstream(home() / "thesis.txt") << "keep";
        fs::create_symlink(home() / "Sonara4_N", home() / "link-into");
    }
    fs::path home() const { return media.home(); }
    std::vector<std::string> Environment(bool withHome = true) const
    {
        std::vector<std::string> env = {"PATH=/usr/bin:/bin", "XDG_CONFIG_HOME=" + (home() / ".config").string()};
        if (withHome) env.push_back("HOME=" + home().string());
        else env.push_back("XDG_DATA_HOME=" + (home() / ".local/share").string());
        return env;  // no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM
    }
    ProgramRun Setup(const std::vector<std::string>& arguments, bool withHome = true) const
    {
        return testing::RunProgram(media.medium() / "setupsa4", arguments, Environment(withHome), home());
    }
    ProgramRun Uninstall(const fs::path& folder, const std::vector<std::string>& arguments) const
    {
        return testing::RunProgram(folder / "UnInstall_Sonara4", arguments, Environment(), home());
    }
    fs::path Menu() const { return home() / ".local/share/applications/Arvicon"; }

    MediumAndHome media;
};

TEST_F(UnattendedRun, InstallsKeepsSettingsOnOverwriteAndUninstallsLeavingTheUsersFiles)
{
    const fs::path folder = home() / "Sonara4_N";
    const std::vector<std::string> install = {"--unattended", "--language", "it", "--revision", "new",
                                              "--desktop-shortcut"};
    ProgramRun run = Setup(install);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Lines(folder / "UnInstall_Sonara4.txt").size(), 27u);  // the files, the session file type, two menu entries, the desktop entry
    EXPECT_TRUE(fs::exists(home() / "Desktop/Sonara4_n.desktop"));
    EXPECT_TRUE(fs::exists(Menu() / "UnInstall_Sonara4_n.desktop"));

    // An existing installation is overwritten only when asked to, and the settings stay.
    run = Setup(install);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "La cartella scelta esiste già. Vuoi sovrascriverla ? No\n");
    std::ofstream(folder / "port.ini", std::ios::binary) << "COM= COM1\nBAUDRATE= 19200\n";
    auto overwrite = install;
    overwrite.push_back("--overwrite");
    run = Setup(overwrite);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(FileText(folder / "port.ini"),
              "AUTODETECT=1\nCOM= COM1\nBAUDRATE= 19200\nPARITY= N\nNUMBIT= 8\nBITSTOP= 1\nFLOW_CTRL= H\n");

    std::ofstream(folder / "session.sal") << "measurements";
    const auto listed = Lines(folder / "UnInstall_Sonara4.txt");
    run = Uninstall(folder, {"--yes"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The installation spoke Italian, and so does its uninstaller.
    EXPECT_EQ(run.err, "Disinstallazione completata.\nRimuovete a mano la cartella " + folder.string() + ".\n");
    for (const std::string& line : listed) EXPECT_FALSE(fs::exists(fs::symlink_status(line))) << line;
    EXPECT_FALSE(fs::exists(Menu()));
    EXPECT_TRUE(fs::exists(folder / "session.sal"));
    EXPECT_EQ(FileText(home() / "thesis.txt"), "keep");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(home() / "link-into")));
}

TEST_F(UnattendedRun, WhatStopsAnInstallationIsSaidOnStderrWithExitCodeOne)
{
    struct Row {
        const char* what;
        std::vector<std::string> arguments;
        bool withHome;
        std::string err;  // the start of what it says
    };
    const fs::path program = media.medium() / "data/NewRev/Sonara4";
    const Row rows[] = {
        {"a wrong language", {"--unattended", "--language", "de", "--revision", "new"}, true,
         "setupsa4: --language is en or it, not de\nusage: setupsa4 --unattended"},
        {"no revision", {"--unattended", "--language", "en"}, true, "setupsa4: --revision is required\n"},
        {"HOME unset", {"--unattended", "--language", "en", "--revision", "new"}, false,
         "HOME is not set: there is no home folder to install Sonara4 into.\n"},
        {"a medium without the program", {"--unattended", "--language", "en", "--revision", "new"}, true,
         "Errore durante la copia dell' eseguibile \nInstallazione fallita\n\n"
         "The installation medium lacks these files; nothing was installed:\n" + program.string() + "\n"},
    };
    fs::remove(program);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const ProgramRun run = Setup(r.arguments, r.withHome);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.rfind(r.err, 0), 0u) << run.err;
        EXPECT_FALSE(fs::exists(home() / "Sonara4_N"));
        EXPECT_FALSE(fs::exists(home() / ".local"));
        EXPECT_FALSE(fs::exists("/Sonara4_N"));
    }
}

// A list that names nothing leaves the programs and entries: the uninstaller says which,
// keeps its own menu entry, and fails, so a script can tell.
TEST_F(UnattendedRun, UninstallWithAnEmptyListNamesWhatIsLeftAndFails)
{
    ASSERT_EQ(Setup({"--unattended", "--language", "en", "--revision", "old", "--folder",
                     (home() / "apps/Sonara4").string()}).exitCode, 0);
    const fs::path folder = home() / "apps/Sonara4_O";
    std::ofstream(folder / "UnInstall_Sonara4.txt", std::ios::binary | std::ios::trunc);
    const ProgramRun run = Uninstall(home() / "apps/Sonara4_O", {"--yes", "--folder", folder.string() + "/"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.rfind("Uninstall not complete.\nThese are still installed:\n" + (folder / "Sonara4").string() +
                                ": not named in UnInstall_Sonara4.txt\n" + (Menu() / "Sonara4_o.desktop").string(),
                            0),
              0u)
        << run.err;
    EXPECT_TRUE(fs::exists(Menu() / "UnInstall_Sonara4_o.desktop"));
    EXPECT_TRUE(fs::exists(folder / "UnInstall_Sonara4"));
}

}  // namespace
}  // namespace sonara4
