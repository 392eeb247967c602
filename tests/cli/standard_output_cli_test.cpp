// "-o -": the writing commands of sonara4-cli put their file on the standard output for a
// pipe, byte for byte what they write to a file, and leave nothing in the temp folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "export/command_output.h"
#include "export/xlsx_sheet_reader.h"
#include "print/qt/pdf_read_back.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::CommandOutput;
using testing::ReadBytes;
using testing::TempDir;

const std::string kSession = std::string(SONARA4_FIXTURES_DIR) + "/samples/five_sections_mixed.sal";

class StandardOutput : public ::testing::Test {
protected:
    TempDir dir;
    TempDir temp;  // the temp folder the tool is given

    // What the tool left in its temp folder of the output it put together there.
    std::vector<std::string> OutputTemporaries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            if (entry.path().filename().string().find("sonara4-output") != std::string::npos) names.push_back(entry.path());
        return names;
    }

    // The tool's stdout for the arguments (stderr into a file of dir).
    std::string Run(const std::vector<std::string>& args) const
    {
        std::string line = "TMPDIR='" + temp.path().string() + "' '" + std::string(SONARA4_CLI) + "'";
        for (const auto& a : args) line += " '" + a + "'";
        return CommandOutput(line + " 2>'" + dir.file("err") + "'");
    }
    // The exit code of the tool for the arguments.
    int Code(const std::vector<std::string>& args) const
    {
        std::string line = "'" + std::string(SONARA4_CLI) + "'";
        for (const auto& a : args) line += " '" + a + "'";
        return std::stoi(CommandOutput(line + " >'" + dir.file("out") + "' 2>'" + dir.file("err") + "'; echo $?"));
    }
    // What the command writes to the standard output equals what it writes to a file.
    void ExpectSameAsFile(std::vector<std::string> args, const std::string& option, const std::string& fileName) const
    {
        args.insert(args.end(), {option, dir.file(fileName)});
        ASSERT_EQ(Code(args), 0) << ReadBytes(dir.file("err"));
        args.back() = "-";
        EXPECT_EQ(Run(args), ReadBytes(dir.file(fileName))) << fileName;
        EXPECT_EQ(ReadBytes(dir.file("err")), "");
    }
};

TEST_F(StandardOutput, SessionCsvAndPictureAreTheBytesOfTheFile)
{
    ExpectSameAsFile({"save-selected", kSession, "--sections", "2,4"}, "-o", "some.sal");
    ExpectSameAsFile({"export", kSession, "--section", "3", "--format", "csv"}, "-o", "s.csv");
    ExpectSameAsFile({"graph", kSession, "--section", "2"}, "--png", "g.png");
    EXPECT_EQ(OutputTemporaries(), std::vector<std::string>{});
}

// A PDF and a workbook hold the time they were made: they are read back instead.
TEST_F(StandardOutput, PdfAndWorkbookReadBack)
{
    const std::string pdf = Run({"print", kSession, "--section", "2", "-o", "-"});
    const std::string workbook = Run({"export", kSession, "--section", "2", "--format", "xlsx", "-o", "-"});
    EXPECT_EQ(OutputTemporaries(), std::vector<std::string>{});
    const std::string pdfFile = dir.Write("p.pdf", pdf);
    ASSERT_EQ(testing::PdfPageCount(pdfFile), 2);
    EXPECT_NE(testing::PdfPages(pdfFile)[0].find("SL4420 - Report2"), std::string::npos);
    const auto cells = testing::ReadSheetCells(dir.Write("w.xlsx", workbook));
    ASSERT_TRUE(cells.count("B2"));
    EXPECT_EQ(cells.at("B2").value, "64.7");
}

TEST_F(StandardOutput, AFormatAndASingleUserOfTheStandardOutputAreRequired)
{
    EXPECT_EQ(Code({"export", kSession, "--section", "2", "-o", "-"}), 2);
    EXPECT_NE(ReadBytes(dir.file("err")).find("give --format"), std::string::npos);
    EXPECT_EQ(Code({"export", kSession, "--section", "2", "--format", "ods", "-o", "x.ods"}), 2);
    EXPECT_EQ(Code({"graph", kSession, "--section", "2", "--json", "--png", "-"}), 2);
    EXPECT_NE(ReadBytes(dir.file("err")).find("both write to the standard output"), std::string::npos);
    EXPECT_EQ(ReadBytes(dir.file("out")), "");
}

}  // namespace
}  // namespace sonara4
