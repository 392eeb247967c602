/*
 * Checks the text of desktop entries and the choice of the user's menu and desktop folders. The
 * entry test renders an entry, writes it to a temporary folder and reads the install folder back,
 * so the escaping and its reverse are held to each other. The folder tests hand FindUserFolders a
 * lambda that answers for the environment; a null answer stands for a variable that is not set.
 */
#include "setup/desktop_entry.h"

#include <gtest/gtest.h>

#include <fstream>

#include "setup/user_folders.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

TEST(DesktopEntry, FoldersWithBlanksQuotesDollarsAndBackslashesStartTheRightProgram)
{
    struct Row {
        const char* folder;
        const char* exec;
        const char* path;
    };
    // Exec is escaped twice, Path once. Inside the quotes of Exec a backslash goes before a quote,
    // dollar, backtick or backslash, and then each backslash is doubled as in other string values:
    // a\b becomes a\\b and then a\\\\b, while Path holds a\\b. A percent sign is doubled in Exec
    // alone, where a single one starts a field code.
    const Row rows[] = {
        {"/home/ann/Sonara4_N", R"(Exec="/home/ann/Sonara4_N/Sonara4")", "Path=/home/ann/Sonara4_N"},
        {"/home/ann/my tools/S_N", R"(Exec="/home/ann/my tools/S_N/Sonara4")", "Path=/home/ann/my tools/S_N"},
        {"/home/a\"b$c`d/S_N", R"(Exec="/home/a\\"b\\$c\\`d/S_N/Sonara4")", "Path=/home/a\"b$c`d/S_N"},
        {"/home/a\\b/S_N", R"(Exec="/home/a\\\\b/S_N/Sonara4")", R"(Path=/home/a\\b/S_N)"},
        {"/home/100%/S_N", R"(Exec="/home/100%%/S_N/Sonara4")", "Path=/home/100%/S_N"},
    };
    TempDir dir;
    for (const Row& r : rows) {
        const DesktopEntry entry{"Sonara4", "c", fs::path(r.folder) / "Sonara4", r.folder, {}, ""};
        const std::string text = DesktopEntryText(entry);
        EXPECT_NE(text.find(std::string(r.exec) + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find(std::string(r.path) + "\n"), std::string::npos) << text;
        ASSERT_TRUE(WriteDesktopEntry(dir.path() / "e.desktop", entry, false));
        // The rows share one file name, so the folder read back also shows that the entry of the
        // row before was replaced.
        EXPECT_EQ(DesktopEntryFolder(dir.path() / "e.desktop"), r.folder);
    }
}

TEST(UserFolders, MenuAndDesktopFoldersFollowTheXdgSettings)
{
    TempDir home;
    fs::create_directories(home.path() / "cfg");
    std::ofstream(home.path() / "cfg/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                         "XDG_DESKTOP_DIR=\"$HOME/Scrivania\"\n";
    std::ofstream(home.path() / "alt-dirs") << "XDG_DESKTOP_DIR=\"/srv/desk\"\n";
    const std::string h = home.path().string();
    struct Row {
        const char* dataHome;
        const char* configHome;
        fs::path applications;
        fs::path desktop;
    };
    // A relative value counts as not set. The folder cfg under home does hold a user-dirs.dirs, so
    // taking "cfg" as relative to home would give Scrivania instead of Desktop.
    const Row rows[] = {
        {nullptr, nullptr, home.path() / ".local/share/applications", home.path() / "Desktop"},
        {"/data/share", nullptr, "/data/share/applications", home.path() / "Desktop"},
        {"relative/share", nullptr, home.path() / ".local/share/applications", home.path() / "Desktop"},
        {nullptr, "cfg", home.path() / ".local/share/applications", home.path() / "Desktop"},
    };
    for (const Row& r : rows) {
        const UserFolders f = FindUserFolders([&](const char* name) -> const char* {
            if (std::string(name) == "HOME") return h.c_str();
            if (std::string(name) == "XDG_DATA_HOME") return r.dataHome;
            if (std::string(name) == "XDG_CONFIG_HOME") return r.configHome;
            return nullptr;
        });
        EXPECT_EQ(f.home, home.path());
        EXPECT_EQ(f.applications, r.applications);
        EXPECT_EQ(f.desktop, r.desktop);
    }
    const std::string config = (home.path() / "cfg").string();
    auto withConfig = [&](const char* name) -> const char* {
        if (std::string(name) == "HOME") return h.c_str();
        if (std::string(name) == "XDG_CONFIG_HOME") return config.c_str();
        return nullptr;
    };
    EXPECT_EQ(FindUserFolders(withConfig).desktop, home.path() / "Scrivania");
    // The rename replaces the first settings file. Its absolute folder is taken as it stands,
    // without home before it.
    fs::rename(home.path() / "alt-dirs", home.path() / "cfg/user-dirs.dirs");
    EXPECT_EQ(FindUserFolders(withConfig).desktop, "/srv/desk");
}

TEST(UserFolders, WithoutHomeNothingIsPlacedBelowAGuessedHome)
{
    struct Row {
        const char* home;
        const char* dataHome;
        fs::path applications;
    };
    // An empty or relative HOME counts as none, yet an absolute XDG_DATA_HOME still yields the
    // menu folder by itself.
    const Row rows[] = {
        {nullptr, nullptr, {}},
        {"", nullptr, {}},
        {"relative/home", nullptr, {}},
        {nullptr, "/data/share", "/data/share/applications"},
    };
    for (const Row& r : rows) {
        const UserFolders f = FindUserFolders([&](const char* name) -> const char* {
            if (std::string(name) == "HOME") return r.home;
            if (std::string(name) == "XDG_DATA_HOME") return r.dataHome;
            return nullptr;
        });
        EXPECT_EQ(f.home, fs::path());
        EXPECT_EQ(f.applications, r.applications);
        EXPECT_EQ(f.desktop, fs::path());
    }
}

}  // namespace
}  // namespace sonara4
