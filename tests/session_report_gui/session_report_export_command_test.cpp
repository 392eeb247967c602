// File > Export Session Report... with real widgets: the dialog's choice, the whole road with
// the progress box, and a cancel that leaves no file (nor a changed one) behind.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "print/qt/pdf_read_back.h"
#include "session_report/qt/session_report_export_command.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::PdfPageCount;
using testing::ReadBytes;
using testing::RecordingPrompts;
using testing::TempDir;

const std::string kMixed = std::string(SONARA4_FIXTURES_DIR) + "/samples/five_sections_mixed.sal";

TEST(SessionReportDialog, OffersTheSuggestedNameAndGivesTheChoice)
{
    const std::string suggested = SessionReportExportCommand::SuggestedPath("/data/run 3.sal");
    EXPECT_EQ(suggested, "/data/run 3-report.pdf");
    SessionReportDialog dialog(nullptr, QString::fromStdString(suggested));
    EXPECT_EQ(dialog.PathEdit()->text().toStdString(), suggested);
    EXPECT_FALSE(dialog.TablesBox()->isChecked());
    EXPECT_EQ(dialog.TablesBox()->text(), QStringLiteral("Include the full tables"));
    dialog.TablesBox()->setChecked(true);
    // The blanks around the path are there on purpose: Choice() must give it without them.
    dialog.PathEdit()->setText(QStringLiteral("  /tmp/out.pdf "));
    EXPECT_EQ(dialog.Choice().path, "/tmp/out.pdf");
    EXPECT_TRUE(dialog.Choice().withTables);
    dialog.PathEdit()->clear();
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
}

// Runs the export on a session file in a temporary directory, with the file dialog replaced by a
// fixed answer and the prompts recorded. Tests call Choose() before Export().
class SessionReportExport : public ::testing::Test {
protected:
    // The lambda ignores the suggested path and reads m_out when called. It holds this, which is
    // fine as m_command is a member of the same fixture.
    void Choose(bool withTables)
    {
        m_command.m_askChoice = [this, withTables](QWidget*, const std::string&) {
            return std::optional<SessionReportChoice>({m_out, withTables});
        };
    }

    // Must stay ahead of m_session and m_out: members are initialised in the order they are
    // declared, and both use it.
    TempDir m_dir;
    // A copy of the sample, so the exports work on a file of the test's own.
    std::string m_session = m_dir.Write("run.sal", ReadBytes(kMixed));
    std::string m_out = m_dir.file("run-report.pdf");
    SessionReportExportCommand m_command;
    RecordingPrompts m_prompts;
};

TEST_F(SessionReportExport, WritesThePdfWithItsProgressBoxAndSaysWhereItWent)
{
    Choose(false);
    EXPECT_EQ(m_command.Export(nullptr, m_session, Revision::New, m_prompts), "Session report saved to " + m_out);
    EXPECT_GE(PdfPageCount(m_out), 6);
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(SessionReportExport, CancelLeavesNoFileAndAnExistingFileUnchanged)
{
    Choose(true);
    int lastTotal = 0;
    m_command.m_progress = [&lastTotal](int printed, int total) {
        lastTotal = total;
        // Returning false cancels the export, here as soon as two pages are reported as printed.
        return printed < 2;
    };
    EXPECT_EQ(m_command.Export(nullptr, m_session, Revision::New, m_prompts), "Session report cancelled: nothing was saved.");
    // Shows that the cancel came in the middle: more pages were still to be printed.
    EXPECT_GT(lastTotal, 2);
    EXPECT_FALSE(std::filesystem::exists(m_out));

    m_dir.Write("run-report.pdf", "an older report");
    // The same progress callback is still set, so this run is cancelled too, now with a file
    // already at the target path.
    EXPECT_EQ(m_command.Export(nullptr, m_session, Revision::New, m_prompts), "Session report cancelled: nothing was saved.");
    // One question over both runs: the first found no file to replace and did not ask.
    ASSERT_EQ(m_prompts.questions.size(), 1u);  // whether to replace it: yes
    EXPECT_EQ(ReadBytes(m_out), "an older report");
    EXPECT_TRUE(m_prompts.messages.empty());
    // Looks for leftovers under other names, such as a partly written file: only the session and
    // the older report may remain.
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.dir()))
        EXPECT_TRUE(entry.path().filename() == "run.sal" || entry.path().filename() == "run-report.pdf")
            << entry.path();
}

TEST_F(SessionReportExport, NoToReplacingAnExistingFileWritesNothing)
{
    Choose(false);
    m_dir.Write("run-report.pdf", "an older report");
    // Answers the replace question with no; the cancel test sets no answer and its export goes
    // ahead.
    m_prompts.answers = {false};
    // A refusal has its own message, distinct from the one for a cancel during printing.
    EXPECT_EQ(m_command.Export(nullptr, m_session, Revision::New, m_prompts), "The session report was not saved.");
    EXPECT_EQ(ReadBytes(m_out), "an older report");
}

}  // namespace
}  // namespace sonara4
