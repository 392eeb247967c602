// The print-graph size in Sonara4.ini: read, written, and odd lines.
#include "print/print_graph_size.h"

#include <gtest/gtest.h>

#include "support/recording_prompts.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::ReadBytes;
using testing::TempDir;

// Checks the print-graph size on its way from the lines of Sonara4.ini to the page extent used for
// printing, and back into the file. Reading keeps the length and width as text, even when they are
// no usable numbers; the extent is worked out later and falls back to the printer's own size.
// Messages go to a recording prompts object, so each test can tell a silent result from a reported
// one. Writing must change the size lines alone.
TEST(PrintGraphSize, ReadsTheSizeLinesAsTheyStand)
{
    // warned stands for two results at once: a message was given, and the extent falls back to the
    // printer's page.
    struct Case {
        std::string file;
        PrintGraphType type;
        std::string length;
        std::string width;
        bool warned;
    };
    // The size is taken only from LENGHT followed by WIDTH after a CUSTOM line. With WIDTH first
    // both texts keep their defaults and nothing is reported. Spaces after a value are dropped.
    const Case cases[] = {
        {"HANDBOOK = Help_Sonara4\\HomeSA4.htm\r\nPRINT_GRAPH_TYPE=AUTO\r\n", PrintGraphType::Auto, "2970", "2100", false},
        {"HANDBOOK = x\r\nPRINT_GRAPH_TYPE=CUSTOM\r\nLENGHT=2800   \r\nWIDTH=1900\r\n", PrintGraphType::Custom, "2800", "1900", false},
        // CUSTOM as the last line keeps the texts read so far (the defaults).
        {"PRINT_GRAPH_TYPE=CUSTOM\r\n", PrintGraphType::Custom, "2970", "2100", false},
        // A later AUTO line resets the size.
        {"PRINT_GRAPH_TYPE=CUSTOM\r\nLENGHT=10\r\nWIDTH=20\r\nPRINT_GRAPH_TYPE=AUTO\r\n", PrintGraphType::Auto, "2970", "2100", false},
        // Odd lines: not numbers, empty, lines out of order. They are kept as read and
        // reported, and the printer's page size is used for them.
        {"PRINT_GRAPH_TYPE=CUSTOM\r\nLENGHT=abc\r\nWIDTH=1900\r\n", PrintGraphType::Custom, "abc", "1900", true},
        {"PRINT_GRAPH_TYPE=CUSTOM\r\nLENGHT=\r\nWIDTH=\r\n", PrintGraphType::Custom, "", "", true},
        {"PRINT_GRAPH_TYPE=CUSTOM\r\nWIDTH=1900\r\nLENGHT=2800\r\n", PrintGraphType::Custom, "2970", "2100", false},
        {"PRINT_GRAPH_TYPE=CUSTOM\r\nLENGHT=-5\r\nWIDTH=1900\r\n", PrintGraphType::Custom, "-5", "1900", true},
        // Too small for the page's parts: printed on the printer's page size, saying the smallest.
        {"PRINT_GRAPH_TYPE=CUSTOM\r\nLENGHT=1000\r\nWIDTH=1500\r\n", PrintGraphType::Custom, "1000", "1500", true},
        {"PRINT_GRAPH_TYPE=CUSTOM\r\nLENGHT=2000\r\nWIDTH=1799\r\n", PrintGraphType::Custom, "2000", "1799", true},
        {"PRINT_GRAPH_TYPE=CUSTOM\r\nLENGHT=2000\r\nWIDTH=1800\r\n", PrintGraphType::Custom, "2000", "1800", false},
    };
    for (const Case& c : cases) {
        // A fresh folder and fresh prompts for each case keep a message of one case from counting
        // in the next.
        TempDir dir;
        testing::RecordingPrompts prompts;
        const PrintGraphSize size = ReadPrintGraphSize(dir.Write("Sonara4.ini", c.file), prompts);
        EXPECT_EQ(size.type, c.type) << c.file;
        EXPECT_EQ(size.lengthText, c.length) << c.file;
        EXPECT_EQ(size.widthText, c.width) << c.file;
        EXPECT_EQ(!prompts.messages.empty(), c.warned) << c.file;
        // A failed EXPECT does not end the test, so front() needs its own check that a message
        // exists.
        if (c.warned && !prompts.messages.empty()) {
            // The same text is expected for "abc", empty and negative values as for small ones.
            // The limits themselves are accepted: a width of 1800 passes, 1799 is reported.
            EXPECT_NE(prompts.messages.front().find("smallest page is 1800 wide and 2000 long"), std::string::npos)
                << prompts.messages.front();
        }
        // The printer's size is given width first, and it differs from every size in the table, so
        // a fallback cannot be mistaken for a custom page.
        const GraphExtent extent = GraphPageExtent(size, 4960, 7016);
        const bool custom = c.type == PrintGraphType::Custom && !c.warned;
        EXPECT_EQ(extent.width, custom ? size.Width() : 4960) << c.file;
        EXPECT_EQ(extent.length, custom ? size.Length() : 7016) << c.file;
    }
}

TEST(PrintGraphSize, MissingFileGivesTheDefaultsWithAMessage)
{
    TempDir dir;
    testing::RecordingPrompts prompts;
    // The path is in a new folder where nothing was written, so the open fails and the defaults
    // are returned.
    const PrintGraphSize size = ReadPrintGraphSize(dir.file("Sonara4.ini"), prompts);
    EXPECT_EQ(size.type, PrintGraphType::Auto);
    EXPECT_EQ(size.Length(), 2970);
    EXPECT_EQ(size.Width(), 2100);
    ASSERT_EQ(prompts.messages.size(), 1u);
    // A failed read names just the file, while a failed write, tested below, adds the path and the
    // reason.
    EXPECT_EQ(prompts.messages[0], "Unable to open Sonara4.ini");
}

TEST(PrintGraphSize, WritingKeepsTheFileOtherLinesAndReadsBack)
{
    TempDir dir;
    const std::string path =
        dir.Write("Sonara4.ini", "HANDBOOK = Help_Sonara4\\HomeSA4.htm\r\nPRINT_GRAPH_TYPE=AUTO\r\nLAST_PORT=COM2\r\n# note\r\n");
    testing::RecordingPrompts prompts;
    PrintGraphSize custom;
    custom.type = PrintGraphType::Custom;
    custom.lengthText = "2800";
    custom.widthText = "1900";
    ASSERT_TRUE(WritePrintGraphSize(path, custom, prompts));
    // The two size lines go directly after the type line, and the lines around them keep their
    // order and content.
    EXPECT_EQ(ReadBytes(path), "HANDBOOK = Help_Sonara4\\HomeSA4.htm\r\nPRINT_GRAPH_TYPE=CUSTOM\r\nLENGHT=2800\r\nWIDTH=1900\r\n"
                               "LAST_PORT=COM2\r\n# note\r\n");
    const PrintGraphSize back = ReadPrintGraphSize(path, prompts);
    EXPECT_EQ(back.type, PrintGraphType::Custom);
    EXPECT_EQ(back.Length(), 2800);
    EXPECT_EQ(back.Width(), 1900);
    // A default PrintGraphSize is AUTO, and writing it removes the LENGHT and WIDTH lines again,
    // which brings back the starting file byte for byte.
    ASSERT_TRUE(WritePrintGraphSize(path, PrintGraphSize{}, prompts));
    EXPECT_EQ(ReadBytes(path), "HANDBOOK = Help_Sonara4\\HomeSA4.htm\r\nPRINT_GRAPH_TYPE=AUTO\r\nLAST_PORT=COM2\r\n# note\r\n");
    // Both writes and the read share these prompts, so one check shows that all three were silent.
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(PrintGraphSize, AFileThatCannotBeWrittenStaysAsItWas)
{
    testing::RecordingPrompts prompts;
    // On Linux /sys is a kernel file system in which programs cannot create files, so the write is
    // refused even when the tests run as root.
    EXPECT_FALSE(WritePrintGraphSize("/sys/Sonara4.ini", PrintGraphSize{}, prompts));
    // ASSERT stops the test here if there is no message, before the first one is read.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0], "Unable to open Sonara4.ini\n/sys/Sonara4.ini: permission denied");
}

}  // namespace
}  // namespace sonara4
