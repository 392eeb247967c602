// File > Print and Export to Excel from the main window, on each report kind of a session.
#include <gtest/gtest.h>

#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStatusBar>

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

std::string PdfText(const std::string& pdf)
{
    std::string text;
    if (std::FILE* p = ::popen(("pdftotext -layout '" + pdf + "' -").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) text.append(buffer, n);
        ::pclose(p);
    }
    return text;
}

TEST(MainFrameOutput, EveryReportKindPrintsToPdfAndExportsAWorkbook)
{
    InitAppResources();
    TempDir dir;
    SessionState session;
    session.m_strWorkDir = dir.dir();
    RecordingPrompts prompts;
    std::filesystem::copy_file(SONARA4_FIXTURES_DIR "/samples/five_sections_mixed.sal", dir.file("run.sal"));
    auto frame = std::make_unique<CMainFrame>(session, prompts);
    frame->SetFileChooser([&](FileDialogKind) { return dir.file("run.sal"); });
    frame->show();
    frame->Action(ID_FILE_OPEN)->trigger();
    ASSERT_EQ(frame->Document().ReportCount(), 5);

    std::string pdf;
    frame->PrintCommand().m_askTitle = [](QWidget*, const std::string& title) { return title; };
    frame->PrintCommand().m_printDialog = [&](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        return true;
    };
    std::string opened;
    frame->ExportCommand().m_openFile = [&](const std::string& path) {
        opened = path;
        return true;
    };
    frame->ExportCommand().m_showMessage = [](QWidget*, const std::string&, bool) {};

    for (int report = 1; report <= 5; ++report) {
        SCOPED_TRACE(report);
        if (report > 1) {
            ReportListWidget* list = frame->View()->ReportList();
            list->clearSelection();
            list->topLevelItem((report - 1) * 3)->setSelected(true);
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
            const std::string last = Report::RightCell(shown.rows.back()).empty() ? Report::LeftCell(shown.rows.back())
                                                                                 : Report::RightCell(shown.rows.back());
            EXPECT_NE(text.find(last.substr(0, last.find_last_not_of(' ') + 1)), std::string::npos) << last;
        }

        if (frame->Action(ID_EXPORT_EXCEL)->isEnabled()) {
            opened.clear();
            frame->Action(ID_EXPORT_EXCEL)->trigger();
            ASSERT_FALSE(opened.empty());
            EXPECT_EQ(ReadBytes(opened).substr(0, 2), "PK");  // a zip container: the workbook
        }
    }
    prompts.answers.assign(4, true);
}

TEST(MainFrameOutput, ExportSessionReportFromTheFileMenuSaysWhereThePdfWent)
{
    InitAppResources();
    TempDir dir;
    SessionState session;
    session.m_strWorkDir = dir.dir();
    RecordingPrompts prompts;
    std::filesystem::copy_file(SONARA4_FIXTURES_DIR "/samples/five_sections_mixed.sal", dir.file("run.sal"));
    auto frame = std::make_unique<CMainFrame>(session, prompts);
    frame->SetFileChooser([&](FileDialogKind) { return dir.file("run.sal"); });
    frame->show();
    EXPECT_FALSE(frame->Action(ID_EXPORT_SESSION_REPORT)->isEnabled());  // no session yet
    frame->Action(ID_FILE_OPEN)->trigger();
    frame->UpdateCommandUI();
    ASSERT_TRUE(frame->Action(ID_EXPORT_SESSION_REPORT)->isEnabled());

    std::string offered;
    frame->SessionReportCommand().m_askChoice = [&](QWidget*, const std::string& suggested) {
        offered = suggested;
        return std::optional<SessionReportChoice>({suggested, false});
    };
    frame->Action(ID_EXPORT_SESSION_REPORT)->trigger();
    EXPECT_EQ(offered, dir.file("run-report.pdf"));
    EXPECT_EQ(frame->statusBar()->currentMessage().toStdString(), "Session report saved to " + offered);
    const std::string text = PdfText(offered);
    for (const char* report : {"Report 1: Single Data", "Report 2: Leq Hist&Stat", "Report 5: Single Data"})
        EXPECT_NE(text.find(report), std::string::npos) << report;
}

}  // namespace
}  // namespace sonara4
