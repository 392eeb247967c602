/*
 * Runs the uninstaller's rules against a made-up home folder in a temporary directory. Home lays
 * out an installation, its desktop entries and files that must survive. WriteList then writes the
 * list of what to delete, JudgeListLine gives the verdict on one line, and RunUninstall acts on
 * the whole list. The list is not taken at its word: a line counts only if it names a file within
 * the install folder or one of the installer's own entries. UninstallReport turns the result into
 * the user's text, so several tests check both the disk and the wording.
 */
#include "uninstall/removal_rules.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "setup/desktop_entry.h"
#include "support/temp_dir.h"
#include "uninstall/uninstall_texts.h"

namespace sonara4 {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Creates missing parent folders and replaces any earlier content. The default "x" is enough where
// only existence is tested.
void Touch(const fs::path& p, const std::string& text = "x")
{
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// Writes an entry that starts Sonara4 in the given folder, which ties it to one installation. It
// is a function of its own because a fatal gtest assertion needs a void function and cannot stand
// in Home's constructor; a failure leaves only this function.
void Entry(const fs::path& file, const fs::path& folder)
{
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(WriteDesktopEntry(file, {"Sonara4", "", folder / "Sonara4", folder, {}, ""}, false));
}

// A user's home with an installation, the installer's entries, and files that no list may
// make the uninstaller delete.
struct Home {
    Home()
    {
        places = {home / "Sonara4_N", home / ".local/share/applications/Arvicon", home / "Desktop", {}};
        for (const char* name : {"Sonara4", "UnInstall_Sonara4", "License.txt", "Sonara4.ini",
                                 "Help_Sonara4/HomeSA4.htm", "session.sal"})
            Touch(folder() / name);
        Touch(home / "thesis.txt");
        Touch(home / "Documents/report.sal");
        // Two links lead out of the folder. The first may be deleted as a link while thesis.txt
        // stays; the second must not serve as a path to report.sal.
        fs::create_symlink(home / "thesis.txt", folder() / "link-to-thesis");
        fs::create_directory_symlink(home / "Documents", folder() / "docs");
        Entry(places.menuFolder / "Sonara4_n.desktop", folder());
        Entry(places.menuFolder / "UnInstall_Sonara4_n.desktop", folder());
        Entry(places.desktopFolder / "Sonara4_n.desktop", folder());
        Entry(places.menuFolder / "Sonara4_o.desktop", home / "Sonara4_O");  // another installation's
        // Its Path names this installation, so the file name alone has to keep it from being
        // removed.
        Touch(places.menuFolder / "other-tool.desktop", "[Desktop Entry]\nPath=" + folder().string() + "\n");
    }
    fs::path folder() const { return places.installFolder; }
    // Ends each line with CR CR LF, so the reader has to drop both carriage returns. Strings are
    // written by their length, which lets a test put a NUL inside a line. Until this is called the
    // installation has no list.
    void WriteList(const std::vector<std::string>& lines) const
    {
        std::ofstream out(folder() / "UnInstall_Sonara4.txt", std::ios::binary);
        for (const std::string& l : lines) out << l << "\r\r\n";
    }

    // Members are initialised in this order: home is copied from tmp's path, so tmp has to come
    // first. Its destructor clears the whole tree.
    TempDir tmp;
    fs::path home = tmp.path();
    RemovalPlaces places;
};

TEST(RemovalRules, OnlyFilesInTheFolderAndTheInstallersOwnEntriesAreRemoved)
{
    Home h;
    const std::string f = h.folder().string();
    // Cut at 127 bytes, this line would name the file made next and be judged Remove. Used whole
    // it names nothing, hence Missing.
    const std::string longInside = f + "/" + std::string(200, 'a');
    Touch(longInside.substr(0, 127));  // what a 127-byte piece of the long line would name
    ::mkfifo((h.folder() / "pipe").c_str(), 0600);
    struct Row {
        std::string line;
        LineVerdict verdict;
    };
    // A path with "." or ".." is refused even when it leads back into the folder, as "/./Sonara4"
    // does, and leading blanks are not trimmed away. The last row has an installer's name but in
    // the wrong folder: that entry belongs in the menu.
    const std::vector<Row> rows = {
        {f + "/Sonara4", LineVerdict::Remove},
        {f + "/Help_Sonara4/HomeSA4.htm", LineVerdict::Remove},
        {f + "/link-to-thesis", LineVerdict::Remove},  // the link goes, not what it points to
        {f + "/never-installed.txt", LineVerdict::Missing},
        {longInside, LineVerdict::Missing},
        {"", LineVerdict::Blank},
        {(h.home / "thesis.txt").string(), LineVerdict::Skip},
        {f + "/../thesis.txt", LineVerdict::Skip},
        {f + "/./Sonara4", LineVerdict::Skip},
        {f + "/docs/report.sal", LineVerdict::Skip},  // through a folder link out of the installation
        {"Sonara4", LineVerdict::Skip},
        {"  " + f + "/Sonara4", LineVerdict::Skip},
        {f, LineVerdict::Skip},
        {f + "/", LineVerdict::Skip},
        {f + "/Help_Sonara4", LineVerdict::Skip},  // a folder
        {f + "/pipe", LineVerdict::Skip},
        {"/", LineVerdict::Skip},
        {(h.places.menuFolder / "Sonara4_n.desktop").string(), LineVerdict::Remove},
        {(h.places.menuFolder / "UnInstall_Sonara4_n.desktop").string(), LineVerdict::Remove},
        {(h.places.desktopFolder / "Sonara4_n.desktop").string(), LineVerdict::Remove},
        {(h.places.menuFolder / "Sonara4_o.desktop").string(), LineVerdict::Skip},    // starts another folder
        {(h.places.menuFolder / "other-tool.desktop").string(), LineVerdict::Skip},   // not an installer name
        {(h.places.desktopFolder / "UnInstall_Sonara4_n.desktop").string(), LineVerdict::Skip},
    };
    for (const Row& r : rows) EXPECT_EQ(JudgeListLine(r.line, h.places), r.verdict) << r.line;
}

TEST(RemovalRules, ATamperedListDeletesNothingOutsideTheFolder)
{
    Home h;
    const std::string f = h.folder().string();
    const std::string victim = (h.home / "thesis.txt").string();
    // The two long lines end or begin with the path of thesis.txt, so working on a cut piece of
    // either could produce exactly that path.
    h.WriteList({f + "/Sonara4", "", victim, f + "/../thesis.txt", f + "/docs/report.sal",
                 std::string(5000, '/') + victim, victim + std::string(300, ' ') + "x",
                 (h.places.menuFolder / "Sonara4_o.desktop").string(), f + "/link-to-thesis"});
    const UninstallResult r = RunUninstall(h.places);
    EXPECT_TRUE(r.listFound);
    // Of the nine lines two are removed, the blank one is not counted, and six are skipped.
    EXPECT_EQ(r.skipped.size(), 6u);
    EXPECT_TRUE(fs::exists(h.home / "thesis.txt"));
    EXPECT_TRUE(fs::exists(h.home / "Documents/report.sal"));
    EXPECT_TRUE(fs::exists(h.places.menuFolder / "Sonara4_o.desktop"));
    EXPECT_FALSE(fs::exists(h.folder() / "Sonara4"));
    // symlink_status looks at the link itself, where exists would follow it to thesis.txt.
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(h.folder() / "link-to-thesis")));
    EXPECT_NE(UninstallReport(r, f).find("6 lines of UnInstall_Sonara4.txt"), std::string::npos);
}

TEST(RemovalRules, RemovesTheListedFilesTheListTheLicenceAndTheUninstallersEntry)
{
    Home h;
    const std::string f = h.folder().string();
    // The list leaves out its own file, License.txt and the uninstaller's menu entry; the run
    // removes these three by itself. Only the menu entry adds to the count of removed files.
    h.WriteList({f + "/UnInstall_Sonara4", f + "/Sonara4", f + "/Sonara4.ini", f + "/Help_Sonara4/HomeSA4.htm",
                 (h.places.menuFolder / "Sonara4_n.desktop").string(),
                 (h.places.desktopFolder / "Sonara4_n.desktop").string()});
    const UninstallResult r = RunUninstall(h.places);
    EXPECT_TRUE(r.skipped.empty());
    EXPECT_TRUE(r.Complete());
    EXPECT_EQ(r.removed, 7);  // six lines and the uninstaller's menu entry
    for (const char* gone : {"UnInstall_Sonara4", "Sonara4", "Sonara4.ini", "Help_Sonara4/HomeSA4.htm",
                             "UnInstall_Sonara4.txt", "License.txt"})
        EXPECT_FALSE(fs::exists(h.folder() / gone)) << gone;
    EXPECT_FALSE(fs::exists(h.places.menuFolder / "UnInstall_Sonara4_n.desktop"));
    EXPECT_FALSE(fs::exists(h.places.desktopFolder / "Sonara4_n.desktop"));
    // What the user keeps and other entries of the vendor stay, and so does their folder.
    EXPECT_TRUE(fs::exists(h.folder() / "session.sal"));
    EXPECT_TRUE(fs::exists(h.places.menuFolder / "Sonara4_o.desktop"));
    EXPECT_EQ(UninstallReport(r, f), "Uninstall Complete.\r\nPlease remove the folder " + f + " manually.");
}

TEST(RemovalRules, TheMenuFolderGoesWhenItIsLeftEmpty)
{
    Home h;
    // Without these two the menu folder holds just this installation's pair: one entry goes
    // through the list, the other with the uninstaller.
    fs::remove(h.places.menuFolder / "Sonara4_o.desktop");
    fs::remove(h.places.menuFolder / "other-tool.desktop");
    h.WriteList({(h.folder() / "Sonara4").string(), (h.places.menuFolder / "Sonara4_n.desktop").string(),
                 (h.places.desktopFolder / "Sonara4_n.desktop").string()});
    // The list omits Sonara4.ini and UnInstall_Sonara4, and the run still counts as complete.
    EXPECT_TRUE(RunUninstall(h.places).Complete());
    EXPECT_FALSE(fs::exists(h.places.menuFolder));
    // The parent has no entries left either, but it is shared by all programs of the user and has
    // to stay.
    EXPECT_TRUE(fs::exists(h.places.menuFolder.parent_path()));
}

TEST(RemovalRules, WithoutAListNothingIsTouchedAndTheUserIsTold)
{
    Home h;
    // Home writes no list of its own, so this run finds none.
    const UninstallResult r = RunUninstall(h.places);
    EXPECT_FALSE(r.listFound);
    EXPECT_TRUE(fs::exists(h.folder() / "License.txt"));
    EXPECT_TRUE(fs::exists(h.places.menuFolder / "UnInstall_Sonara4_n.desktop"));
    EXPECT_NE(UninstallReport(r, h.folder().string()).find("Nothing was removed"), std::string::npos);
}

// A line is used whole or not at all: a NUL byte or another control character in it makes
// it a line to leave alone, never a shorter name that the system would see.
TEST(RemovalRules, ALineWithControlBytesIsRefusedNotCut)
{
    Home h;
    const std::string f = h.folder().string();
    // A link outside the folder that points into it, named with a NUL and more after it.
    fs::create_symlink(h.folder(), h.home / "link-into");
    using namespace std::string_literals;
    // The s suffix keeps the bytes after the NUL, where a plain literal would end. Cut at the NUL,
    // the first line would name the link outside the folder and the second the installed program.
    h.WriteList({(h.home / "link-into").string() + "\0/x"s, f + "/Sonara4\0junk"s, f + "/Sonara4.ini\x01"s,
                 f + "/License.txt\x7f"s});
    const UninstallResult r = RunUninstall(h.places);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(h.home / "link-into")));
    EXPECT_TRUE(fs::exists(h.folder() / "Sonara4"));
    EXPECT_TRUE(fs::exists(h.folder() / "Sonara4.ini"));
    EXPECT_FALSE(UninstallReport(r, f).empty());
    // The report shows a NUL as the four visible characters \x00, followed by the rest of the
    // line.
    for (const char* line : {"link-into\\x00/x", "Sonara4\\x00junk"})
        EXPECT_NE(UninstallReport(r, f).find(line), std::string::npos) << line;
}

// The list is read only when it is a regular file of a list's size: a pipe, a device behind
// a link, or a huge file leaves everything in place, and the user is told why.
TEST(RemovalRules, AListThatIsNotARegularFileOfBoundedSizeIsRefused)
{
    // make builds what the uninstaller finds in the list's place, and words is the reason the
    // report has to give.
    struct Row {
        const char* what;
        std::function<void(const fs::path& list, const fs::path& folder)> make;
        const char* words;
    };
    const Row rows[] = {
        {"fifo", [](const fs::path& list, const fs::path&) { ASSERT_EQ(::mkfifo(list.c_str(), 0600), 0); },
         "not a regular file"},
        {"link to a zero device",
         [](const fs::path& list, const fs::path& folder) {
             // On Linux, character device 1, 5 is the zero device, whose data never ends. Making
             // the node needs the CAP_MKNOD capability; without it this assertion fails.
             ASSERT_EQ(::mknod((folder / "zero").c_str(), S_IFCHR | 0600, ::makedev(1, 5)), 0);
             fs::create_symlink(folder / "zero", list);
         },
         "not a regular file"},
        {"two megabytes",
         [](const fs::path& list, const fs::path& folder) {
             std::ofstream out(list, std::ios::binary);
             // Each line takes at least 79 bytes, so 40000 of them pass three megabytes. They all
             // name an installed file, which leaves the size as the reason to refuse.
             for (int i = 0; i < 40000; ++i) out << (folder / "Sonara4").string() << std::string(40, ' ') << "\n";
         },
         "larger than"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Home h;
        const fs::path list = h.folder() / "UnInstall_Sonara4.txt";
        row.make(list, h.folder());
        // Runs on another thread so that a blocked read becomes a reported failure after ten
        // seconds instead of a test that hangs.
        auto run = std::async(std::launch::async, [&] { return RunUninstall(h.places); });
        // Opening a pipe for reading waits for a writer. Opening and closing the write end
        // releases such a reader, without which get() below would wait for ever; O_NONBLOCK keeps
        // the test itself from waiting when nobody reads.
        if (run.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the uninstaller waits on the list";
            ::close(::open(list.c_str(), O_WRONLY | O_NONBLOCK));  // lets a reader stuck on the pipe go
        }
        const UninstallResult r = run.get();
        // A refused list is reported as not found, although something exists at its path.
        EXPECT_FALSE(r.listFound);
        EXPECT_TRUE(fs::exists(h.folder() / "Sonara4"));
        EXPECT_TRUE(fs::exists(h.places.menuFolder / "UnInstall_Sonara4_n.desktop"));
        const std::string report = UninstallReport(r, h.folder().string());
        EXPECT_NE(report.find(list.string()), std::string::npos) << report;
        EXPECT_NE(report.find(row.words), std::string::npos) << report;
        EXPECT_NE(report.find("Nothing was removed"), std::string::npos) << report;
    }
}

// An empty list removes nothing installed: the uninstaller says what is still there, with
// paths, and keeps its menu entry so that it can be run again.
TEST(RemovalRules, WhatStaysInstalledIsNamedAndTheUninstallersEntryKept)
{
    Home h;
    const std::string f = h.folder().string();
    // Creates the file with no lines in it, which is a different case from having no list at all.
    h.WriteList({});
    const UninstallResult r = RunUninstall(h.places);
    EXPECT_TRUE(fs::exists(h.places.menuFolder / "UnInstall_Sonara4_n.desktop"));
    EXPECT_TRUE(fs::exists(h.folder() / "UnInstall_Sonara4"));
    EXPECT_TRUE(fs::exists(h.folder() / "UnInstall_Sonara4.txt"));
    const std::string report = UninstallReport(r, f);
    EXPECT_EQ(report.find("Uninstall Complete"), std::string::npos) << report;
    // The list names nothing, so these paths have to come from looking at what is still on the
    // disk.
    for (const fs::path& left : {h.folder() / "Sonara4", h.places.menuFolder / "Sonara4_n.desktop",
                                 h.places.desktopFolder / "Sonara4_n.desktop"})
        EXPECT_NE(report.find(left.string()), std::string::npos) << left;
    EXPECT_EQ(report.find("Sonara4_o.desktop"), std::string::npos) << "another installation's entry";
}

}  // namespace
}  // namespace sonara4
