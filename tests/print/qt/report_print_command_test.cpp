// The desktop Print command on real widgets (offscreen): the title prompt, the print
// dialog, cancel at each step, printing to a PDF file read back, graph mode.
#include "print/qt/report_print_command.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "print/qt/pdf_read_back.h"
#include "print/qt/print_title_dialog.h"
#include "print/qt/printer_setup_dialog.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

using testing::PdfPageCount;
using testing::PdfPages;
using testing::TempDir;

// Each row keeps its cells in one string parted by '#', so "1.0  kHz#59.5 dB" fills the Freq and
// the Leq column. The two blanks before the unit are part of the data.
Report Spectrum()
{
    Report report;
    report.program = 2;
    report.kind = ReportKind::Spectrum;
    report.headerRows = {{kReportImage, {"FREQ. SPECTRUM"}}, {}, {kValueRowImage, {"2024/05/12  11:00:00", "20", "3", "1 s"}}};
    report.tableColumns = {{"Freq", 120}, {"Leq", 120}};
    report.rows = {"31.5  Hz#63.3 dB", "1.0  kHz#59.5 dB"};
    return report;
}

// Runs check on the next modal dialog that opens, once the event loop has shown it.
template <typename Dialog, typename Check>
void OnNextDialog(Check check)
{
    // Call this before the code that opens the dialog: that code blocks, and the timer fires from
    // the dialog's event loop. The check is copied into the lambda because it runs after this
    // function has returned; what it holds by reference must still be alive then.
    QTimer::singleShot(0, [check] {
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        check(*dialog);
    });
}

// The hooks set by PrintToFile write here by reference, so a Recorder must live as long as the
// command may call them.
struct Recorder {
    std::vector<std::string> messages;
    int printDialogs = 0;
};

// A command whose print dialog chooses a PDF file (or is cancelled).
void PrintToFile(ReportPrintCommand& command, Recorder& seen, const std::string& pdf, bool accept = true)
{
    // The path is captured by value, since callers pass a temporary string that is gone before the
    // hook runs. Only the recorder is taken by reference.
    command.m_printDialog = [&seen, pdf, accept](QWidget*, QPrinter& printer) {
        ++seen.printDialogs;
        // The printer is set up even when the answer is cancel, so a cancelled print shows that
        // choosing a file does not by itself create one.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        return accept;
    };
    // Messages are collected instead of shown, as a real message box would block the test until
    // someone closed it.
    command.m_showMessage = [&seen](QWidget*, const std::string& m) { seen.messages.push_back(m); };
}

// A spectrum report, a command and what it told, for each test.
class ReportPrintCommandTest : public ::testing::Test {
protected:
    TempDir dir;
    const Report report = Spectrum();
    ReportPrintCommand command;
    Recorder seen;
    void SkipTitlePrompt()
    {
        // Hands back the suggested title unchanged, as if OK had been pressed at once. Returning
        // no value would stand for cancel.
        command.m_askTitle = [](QWidget*, const std::string& t) { return std::optional<std::string>(t); };
    }
};

TEST_F(ReportPrintCommandTest, TheTitlePromptStartsWithTheReportTitleAndItsTextIsPrinted)
{
    PrintToFile(command, seen, dir.file("p.pdf"));
    OnNextDialog<PrintTitleDialog>([](PrintTitleDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Print Document");
        // The suggestion is put together from the request's "SL4420", its number 3 and the
        // report's kind.
        EXPECT_EQ(d.Title(), "SL4420 - Report3    (Freq. Spectrum Analysis)");
        d.TitleEdit()->setText("Hall B spectrum");
        d.accept();
    });
    ASSERT_TRUE(command.Print(nullptr, {&report, "SL4420", 3, "\r\nnote\r\n", false, ""}));
    // The command keeps the title last used for a table; a graph's title is asked for through
    // GraphTitle instead.
    EXPECT_EQ(command.TableTitle(), "Hall B spectrum");
    // One page for the table and one for the summary, which goes on with number 2 and carries the
    // comment text "note".
    EXPECT_EQ(PdfPageCount(dir.file("p.pdf")), 2);
    const auto pages = PdfPages(dir.file("p.pdf"));
    EXPECT_NE(pages[0].find("Hall B spectrum"), std::string::npos);
    EXPECT_NE(pages[0].find("1.0 kHz"), std::string::npos);
    EXPECT_NE(pages[1].find("Page : 2"), std::string::npos);
    EXPECT_NE(pages[1].find("note"), std::string::npos);
    // Exactly one entry in the folder, the PDF itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary file left
    EXPECT_TRUE(seen.messages.empty());
}

TEST_F(ReportPrintCommandTest, CancelAtEachStepPrintsNothing)
{
    const ReportPrintRequest request{&report, "SL4420", 3, "", false, ""};
    // The print dialog hook is set to refuse, so the two Print calls below stop at different
    // steps: the first at the title, the second at the dialog.
    PrintToFile(command, seen, dir.file("p.pdf"), false);
    OnNextDialog<PrintTitleDialog>([](PrintTitleDialog& d) { d.reject(); });
    EXPECT_FALSE(command.Print(nullptr, request));
    // A cancelled title must end the command before the print dialog is reached. The count then
    // rises to 1 only in the second call, once the title prompt is skipped.
    EXPECT_EQ(seen.printDialogs, 0);
    SkipTitlePrompt();
    EXPECT_FALSE(command.Print(nullptr, request));
    EXPECT_EQ(seen.printDialogs, 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    EXPECT_TRUE(seen.messages.empty());
}

TEST_F(ReportPrintCommandTest, TheSystemPrintDialogOpensAndCanBeCancelled)
{
    SkipTitlePrompt();
    bool opened = false;
    // No print dialog hook is set in this test, so the command's own one has to open a real
    // QPrintDialog.
    OnNextDialog<QPrintDialog>([&opened](QPrintDialog& d) {
        opened = true;
        d.reject();
    });
    EXPECT_FALSE(command.Print(nullptr, {&report, "SL4420", 3, "", false, ""}));
    // Print would also return false if no dialog had come up, so the flag is what proves that it
    // opened.
    EXPECT_TRUE(opened);
}

TEST_F(ReportPrintCommandTest, PrinterSetupChoosesThePrinterAndPaperThatPrintUses)
{
    // OK and Cancel run through the very same edits; only the last step differs. The cancelled run
    // therefore has real changes to throw away.
    const auto choose = [this](CPrinterSetupDlg& d, bool ok) {
        EXPECT_EQ(d.windowTitle(), "Print Setup");
        auto* printers = d.findChild<QComboBox*>("printer");
        // Every printer of the system is offered, and a PDF file always.
        QStringList offered;
        for (int i = 0; i < printers->count(); ++i) offered << printers->itemText(i);
        // The lists are compared in order: the system's printers first, the PDF choice last. On a
        // machine without printers the PDF choice is the only entry.
        QStringList expected = QPrinterInfo::availablePrinterNames();
        expected << CPrinterSetupDlg::PdfFileChoice();
        EXPECT_EQ(offered, expected);
        printers->setCurrentIndex(printers->findText(CPrinterSetupDlg::PdfFileChoice()));
        // Asks whether the edit would show with the dialog as its ancestor, so the answer does not
        // depend on the window being on screen.
        EXPECT_TRUE(d.findChild<QLineEdit*>("file")->isVisibleTo(&d));
        d.findChild<QLineEdit*>("file")->setText(QString::fromStdString(dir.file("setup.pdf")));
        auto* paper = d.findChild<QComboBox*>("paper");
        paper->setCurrentIndex(paper->findData(static_cast<int>(QPageSize::Letter)));
        d.findChild<QRadioButton*>("landscape")->click();
        ok ? d.accept() : d.reject();
    };
    // Cancel leaves the printer as it was.
    const QString fileBefore = command.Printer().outputFileName();
    // File and layout are noted before the cancelled run, as their starting values depend on the
    // system's default printer.
    const QPageLayout layoutBefore = command.Printer().pageLayout();
    OnNextDialog<CPrinterSetupDlg>([&](CPrinterSetupDlg& d) { choose(d, false); });
    command.PrinterSetup(nullptr);
    EXPECT_EQ(command.Printer().outputFileName(), fileBefore);
    EXPECT_TRUE(command.Printer().pageLayout().isEquivalentTo(layoutBefore));

    // OK: the next print goes to that file, on Letter paper across.
    OnNextDialog<CPrinterSetupDlg>([&](CPrinterSetupDlg& d) { choose(d, true); });
    command.PrinterSetup(nullptr);
    // This hook accepts without touching the printer, so the file and the paper used by Print can
    // come only from the setup dialog.
    command.m_printDialog = [](QWidget*, QPrinter&) { return true; };
    SkipTitlePrompt();
    ASSERT_TRUE(command.Print(nullptr, {&report, "SL4420", 3, "", false, ""}));
    const std::string info = testing::CommandOutput("pdfinfo '" + dir.file("setup.pdf") + "' 2>/dev/null");
    // Letter is 8.5 by 11 inches, which is 612 by 792 points at 72 to the inch; landscape swaps
    // them to 792 by 612.
    EXPECT_NE(info.find("792 x 612 pts"), std::string::npos) << info;
}

TEST_F(ReportPrintCommandTest, AFileThatCannotBeWrittenIsToldAndLeavesNothing)
{
    // The folder "missing" is never created, so the job cannot open its output.
    PrintToFile(command, seen, dir.file("missing/p.pdf"));
    SkipTitlePrompt();
    EXPECT_FALSE(command.Print(nullptr, {&report, "SL4420", 3, "", false, ""}));
    ASSERT_EQ(seen.messages.size(), 1u);
    EXPECT_NE(seen.messages[0].find(dir.file("missing/p.pdf") + ": a folder on the way does not exist"), std::string::npos);
    // Also shows that the command does not create the absent folder on its own.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(ReportPrintCommandTest, GraphModePrintsOnePageThroughTheGraphHook)
{
    PrintToFile(command, seen, dir.file("g.pdf"));
    command.m_askTitle = [](QWidget*, const std::string&) { return std::optional<std::string>("Graph title"); };
    const ReportPrintRequest request{&report, "SL4420", 3, "", true, ""};
    // Without a graph hook, graph mode ends in a message and returns false, though the title and
    // the dialog were both accepted.
    EXPECT_FALSE(command.Print(nullptr, request));
    ASSERT_EQ(seen.messages.size(), 1u);
    EXPECT_NE(seen.messages[0].find("not available"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("g.pdf")));

    // The hook draws on the painter it is given and reports success by returning true. Drawing the
    // title as text lets pdftotext find it again.
    command.m_graphPage = [](QPainter& painter, QPrinter&, const std::string& title) {
        painter.drawText(QPoint(600, 600), QString::fromStdString(title));
        return true;
    };
    ASSERT_TRUE(command.Print(nullptr, request));
    EXPECT_EQ(command.GraphTitle(), "Graph title");
    // One page only: unlike a table, a graph has no summary behind it.
    EXPECT_EQ(PdfPageCount(dir.file("g.pdf")), 1);
    EXPECT_NE(PdfPages(dir.file("g.pdf"))[0].find("Graph title"), std::string::npos);
}

}  // namespace
}  // namespace sonara4
