// The folder of the last export, remembered in the working folder's settings file.
#include "export/export_folder_setting.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::ReadBytes;
using testing::TempDir;

TEST(ExportFolderSetting, RemembersTheFolderAndKeepsEveryOtherLine)
{
    TempDir dir;
    const std::string ini = dir.file("Sonara4.ini");
    EXPECT_EQ(ReadExportFolder(ini), "");  // no settings file yet
    const std::string settings = "HANDBOOK = Help_Sonara4\\HomeSA4.htm\r\nPRINT_GRAPH_TYPE=CUSTOM\nLENGHT=2800\nWIDTH=1900\n";
    dir.Write("Sonara4.ini", settings);
    EXPECT_EQ(ReadExportFolder(ini), "");

    ASSERT_TRUE(WriteExportFolder(ini, "/home/ann/My exports"));
    EXPECT_EQ(ReadExportFolder(ini), "/home/ann/My exports");
    ASSERT_TRUE(WriteExportFolder(ini, "/srv/b"));  // replaced, not added
    // Written as the program writes its settings files, lines ended by CR LF.
    EXPECT_EQ(ReadBytes(ini), "HANDBOOK = Help_Sonara4\\HomeSA4.htm\r\nPRINT_GRAPH_TYPE=CUSTOM\r\nLENGHT=2800\r\nWIDTH=1900\r\n"
                              "EXPORT_FOLDER=/srv/b\r\n");

    // A name with a line end would break the file: it is not kept.
    EXPECT_FALSE(WriteExportFolder(ini, "/srv/a\nPRINT_GRAPH_TYPE=AUTO"));
    EXPECT_EQ(ReadExportFolder(ini), "/srv/b");
}

}  // namespace
}  // namespace sonara4
