// File > Print and Export to Excel from the main window, on each report kind of a session.
#include <gtest/gtest.h>

#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStatusBar>
#include <QtCore/QElapsedTimer>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/command_ids.h"
#include "gui/app_resources.h"
#include "gui/main_frame.h"
#include "gui/report_view.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::ReadBytes;
using testing::RecordingPrompts;
using testing::TempDir;

// Drives the File menu's print, export and session report commands through their menu actions and
// checks the files they leave on disk. The fixture puts a copy of a sample in a temp folder and
// answers the file chooser with it, so a test starts with no session and gets one by triggering
// ID_FILE_OPEN. Lambdas stored in the command objects take the place of dialogs and record or
// return a path, and they have to be set before the action is triggered. PDFs are turned back into
// text by the external pdftotext program and searched.
std::string PdfText(const std::string& pdf)
{
    // Stays empty when the pipe cannot be opened, pdftotext is not installed or the file is
    // absent, so a caller sees each of these as missing text.
    std::string text;
    // The final "-" sends the text to standard output. The single quotes let the path contain
    // spaces, so it must not contain a single quote itself.
    if (std::FILE* p = ::popen(("pdftotext -layout '" + pdf + "' -").c_str(), "r")) {
        char buffer[4096];
        // The buffer has no terminating null, so the count from fread goes to append; a count of 0
        // ends the loop.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) text.append(buffer, n);
        ::pclose(p);
    }
    return text;
}

// The main window on a copy of the five-report sample in a working folder of its own; the
// session is not open yet.
struct MainFrameOutput : ::testing::Test {
    TempDir dir;
    SessionState session;
    RecordingPrompts prompts;
    // Declared last and so destroyed first, while the session and prompts it was built with still
    // exist.
    std::unique_ptr<CMainFrame> frame;

    void SetUp() override
    {
        InitAppResources();
        session.m_strWorkDir = dir.dir();
        // The path is joined to the macro at compile time, so SONARA4_FIXTURES_DIR has to expand
        // to a string literal. Tests write beside the copy and leave the fixture folder alone.
        std::filesystem::copy_file(SONARA4_FIXTURES_DIR "/samples/five_sections_mixed.sal", dir.file("run.sal"));
        frame = std::make_unique<CMainFrame>(session, prompts);
        frame->SetFileChooser([this](FileDialogKind) { return dir.file("run.sal"); });
        frame->show();
    }
};

TEST_F(MainFrameOutput, EveryReportKindPrintsToPdfAndExportsAWorkbook)
{
    frame->Action(ID_FILE_OPEN)->trigger();
    ASSERT_EQ(frame->Document().ReportCount(), 5);

    // Captured by reference: the print hook reads it when the action is triggered, so each pass of
    // the loop sets its own file name before printing.
    std::string pdf;
    frame->PrintCommand().m_askTitle = [](QWidget*, const std::string& title) { return title; };
    frame->PrintCommand().m_printDialog = [&](QWidget*, QPrinter& printer) {
        // PDF output needs no printer on the machine running the test.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        return true;
    };
    std::string opened;
    frame->ExportCommand().m_chooseSavePath = [](QWidget*, const std::string& proposed) { return proposed; };
    // Records the path in place of starting a program for the workbook.
    frame->ExportCommand().m_open = [&](const std::string& path, QWidget*, SpreadsheetExportCommand::Failed) { opened = path; };
    frame->ExportCommand().m_showMessage = [](QWidget*, const std::string&, bool) {};

    for (int report = 1; report <= 5; ++report) {
        SCOPED_TRACE(report);
        // Opening the file already shows report 1, so the first pass selects nothing.
        if (report > 1) {
            ReportListWidget* list = frame->View()->ReportList();
            list->clearSelection();
            // Each report takes three rows in the list, its section row first: report 3 starts at
            // row (3 - 1) * 3 = 6.
            list->topLevelItem((report - 1) * 3)->setSelected(true);
            // Selecting an item from code produces no click, so the signal is emitted by hand; the
            // assertion below confirms that the report changed.
            emit list->clicked(false);
        }
        ASSERT_EQ(frame->Document().CurrentReport(), report);
        frame->UpdateCommandUI();
        const Report& shown = frame->Document().ShownReport();

        pdf = dir.file("report" + std::to_string(report) + ".pdf");
        ASSERT_TRUE(frame->Action(ID_FILE_PRINT)->isEnabled());
        frame->Action(ID_FILE_PRINT)->trigger();
        const std::string text = PdfText(pdf);
        ASSERT_FALSE(text.empty());
        // The title names the report, and its last table value is on paper.
        EXPECT_NE(text.find("Report" + std::to_string(report)), std::string::npos) << text.substr(0, 400);
        if (!shown.rows.empty()) {
            // The right cell of the last row is looked for, or the left one where the right is
            // empty.
            const std::string last = Report::RightCell(shown.rows.back()).empty() ? Report::LeftCell(shown.rows.back())
                                                                                 : Report::RightCell(shown.rows.back());
            // Trailing blanks are cut, as they may not survive in the extracted text: for "67.2  "
            // the last other character is at 3, so 4 characters are kept.
            EXPECT_NE(text.find(last.substr(0, last.find_last_not_of(' ') + 1)), std::string::npos) << last;
        }

        if (frame->Action(ID_EXPORT_EXCEL)->isEnabled()) {
            // Emptied so that the path from an earlier pass cannot satisfy the check after the
            // trigger.
            opened.clear();
            frame->Action(ID_EXPORT_EXCEL)->trigger();
            ASSERT_FALSE(opened.empty());
            EXPECT_EQ(ReadBytes(opened).substr(0, 2), "PK");  // a zip container: the workbook
            EXPECT_EQ(frame->statusBar()->currentMessage().toStdString(), "Exported to " + opened);
        }
    }
    prompts.answers.assign(4, true);
}

// Export to Excel where the desktop has no program for a workbook: the real opener fails,
// the window says where the workbook went and offers its folder.
TEST_F(MainFrameOutput, ExportWithNothingToOpenTheWorkbookSaysWhereItIs)
{
    TempDir bin;
    frame->Action(ID_FILE_OPEN)->trigger();
    dir.Write("Sonara4.ini", "HANDBOOK = Help_Sonara4\\HomeSA4.htm\n");

    // xdg-open as on a desktop without a spreadsheet program.
    const std::string opener = bin.Write("xdg-open", "#!/bin/sh\necho 'xdg-open: no method available' >&2\nexit 3\n");
    // Without the execute bit the script could not be started as a program.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    std::vector<std::string> questions;
    frame->ExportCommand().m_chooseSavePath = [](QWidget*, const std::string& proposed) { return proposed; };
    frame->ExportCommand().m_askYesNo = [&](QWidget*, const std::string& q) {
        questions.push_back(q);
        // Declines the offer, so the test ends at the question.
        return false;
    };
    ReportListWidget* list = frame->View()->ReportList();
    list->clearSelection();
    list->topLevelItem(3)->setSelected(true);
    emit list->clicked(false);
    ASSERT_EQ(frame->Document().ShownReport().kind, ReportKind::LeqHistory);
    const QByteArray path = qgetenv("PATH");
    // The PATH holds the script's folder alone, so a lookup of xdg-open finds this one. The script
    // still runs, since /bin/sh is named in full and echo and exit are built into the shell.
    qputenv("PATH", QByteArray::fromStdString(bin.path().string()));
    frame->Action(ID_EXPORT_EXCEL)->trigger();
    // Put back at once, as other code in this process, such as PdfText, finds its programs through
    // PATH.
    qputenv("PATH", path);
    const std::string history = dir.file("run_Report2_LeqHistory.xlsx");
    // The export counts as done even though opening the workbook fails.
    EXPECT_EQ(frame->statusBar()->currentMessage().toStdString(), "Exported to " + history);
    QElapsedTimer waited;
    // The failure is reported through the event loop, so events are processed until the question
    // comes or 10 seconds have passed.
    waited.start();
    while (questions.empty() && waited.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Stops here on a timeout, because the checks below read questions[0].
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find(history), std::string::npos) << questions[0];
    EXPECT_NE(questions[0].find("no program is installed to open it"), std::string::npos) << questions[0];
    EXPECT_NE(ReadBytes(dir.file("Sonara4.ini")).find("EXPORT_FOLDER=" + dir.path().string()), std::string::npos);
}

TEST_F(MainFrameOutput, ExportSessionReportFromTheFileMenuSaysWhereThePdfWent)
{
    EXPECT_FALSE(frame->Action(ID_EXPORT_SESSION_REPORT)->isEnabled());  // no session yet
    frame->Action(ID_FILE_OPEN)->trigger();
    frame->UpdateCommandUI();
    ASSERT_TRUE(frame->Action(ID_EXPORT_SESSION_REPORT)->isEnabled());

    std::string offered;
    // Accepts the suggested path unchanged and keeps it for the checks below.
    frame->SessionReportCommand().m_askChoice = [&](QWidget*, const std::string& suggested) {
        offered = suggested;
        return std::optional<SessionReportChoice>({suggested, false});
    };
    frame->Action(ID_EXPORT_SESSION_REPORT)->trigger();
    // The suggestion is built from the session's file name: run.sal gives run-report.pdf in the
    // same folder.
    EXPECT_EQ(offered, dir.file("run-report.pdf"));
    EXPECT_EQ(frame->statusBar()->currentMessage().toStdString(), "Session report saved to " + offered);
    const std::string text = PdfText(offered);
    for (const char* report : {"Report 1: Single Data", "Report 2: Leq Hist&Stat", "Report 5: Single Data"})
        EXPECT_NE(text.find(report), std::string::npos) << report;
}

}  // namespace
}  // namespace sonara4
