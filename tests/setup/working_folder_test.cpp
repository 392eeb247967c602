/*
 * Checks that a first start fills a working folder in the home from the share folder, and that a
 * later start adds only what is missing. Also covers a home where the folder cannot be made, and
 * how the share folder is derived from the program's path.
 */
#include "setup/working_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace sonara4 {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;

TEST(WorkingFolder, FirstStartCopiesTheSettingsAndHandbookLaterStartsKeepTheUsersFiles)
{
    TempDir home;
    const fs::path share = SONARA4_RES_DIR;
    PreparedFolder first = PrepareWorkingFolder(home.path(), share);
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.folder, home.path() / "Sonara4");
    for (const char* name : {"Sonara4.ini", "port.ini", "License.txt", "Help_Sonara4/HomeSA4.htm",
                             "Help_Sonara4/css_style.css"})
        EXPECT_EQ(ReadBytes((first.folder / name).string()), ReadBytes((share / name).string())) << name;

    // One file is changed and one removed: the second call must keep the first and bring back only
    // the second.
    std::ofstream(first.folder / "port.ini") << "AUTODETECT=0\n";
    fs::remove(first.folder / "Help_Sonara4/MainSA4.htm");
    const PreparedFolder again = PrepareWorkingFolder(home.path(), share);
    EXPECT_EQ(ReadBytes((again.folder / "port.ini").string()), "AUTODETECT=0\n");
    EXPECT_EQ(again.copied, std::vector<fs::path>{again.folder / "Help_Sonara4/MainSA4.htm"});
}

TEST(WorkingFolder, AFileInTheWayIsReportedAndTheShareFolderFollowsTheProgram)
{
    TempDir home;
    std::ofstream(home.path() / "Sonara4") << "not a folder";
    EXPECT_FALSE(PrepareWorkingFolder(home.path(), SONARA4_RES_DIR).ok);
    // The program's bin folder gives way to share/sonara4 beside it, whatever the program's own
    // name.
    EXPECT_EQ(PackageShareFolder("/usr/bin/Sonara4_N"), "/usr/share/sonara4");
    EXPECT_EQ(PackageShareFolder("/opt/x/bin/Sonara4_O"), "/opt/x/share/sonara4");
}

}  // namespace
}  // namespace sonara4
