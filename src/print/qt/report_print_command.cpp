#include "print/qt/report_print_command.h"

#include <QtCore/QCoreApplication>

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

#include "base/atomic_file_replacement.h"
#include "base/file_problem.h"
#include "base/translatable_text.h"
#include "print/pdf_file_check.h"
#include "print/print_documents.h"
#include "print/qt/print_title_dialog.h"
#include "print/qt/printer_setup_dialog.h"
#include "print/report_print_lists.h"

namespace sonara4 {
namespace {

// Printer resolution the graph page is laid out for, in dots per inch.
constexpr int kGraphPageResolution = 600;

// Printing to a file goes through AtomicFileReplacement: the printer writes the temporary
// file, which takes the chosen name only when the job is complete. The print dialog asked
// before an existing file is replaced; the session file being printed is never replaced.
class PrintFileGuard {
public:
    PrintFileGuard(QPrinter& printer, const std::string& sessionPath) : m_printer(printer)
    {
        if (printer.outputFileName().isEmpty()) return;
        m_final = printer.outputFileName();
        m_target = std::make_unique<AtomicFileReplacement>(m_final.toStdString(), ReplacementRules{true, {sessionPath}});
    }
    ~PrintFileGuard()
    {
        if (m_target) m_printer.setOutputFileName(m_final);
    }
    bool Prepare(std::string& error)
    {
        if (!m_target) return true;
        if (!m_target->Open()) return Failed(error, m_target->Error());
        m_printer.setOutputFileName(QString::fromStdString(m_target->TemporaryPath()));
        return true;
    }
    bool Commit(std::string& error)
    {
        if (!m_target) return true;
        // The printer's PDF engine does not tell of a failed write: its file is checked.
        if (m_printer.outputFormat() == QPrinter::PdfFormat && !PdfFileIsComplete(m_target->TemporaryPath()))
            return Failed(error, WriteFailureCause(m_target->TemporaryPath()));
        return m_target->Commit() || Failed(error, m_target->Error());
    }

private:
    bool Failed(std::string& error, int cause) const
    {
        error = CannotWriteLine(m_target->TargetName(), cause);
        return false;
    }

    QPrinter& m_printer;
    QString m_final;
    std::unique_ptr<AtomicFileReplacement> m_target;
};

}  // namespace

ReportPrintCommand::ReportPrintCommand()
{
    m_askTitle = AskPrintTitle;
    m_printDialog = [](QWidget* parent, QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    m_showMessage = [](QWidget* parent, const std::string& message) {
        QMessageBox::warning(parent, QStringLiteral("Sonara4"), QString::fromStdString(message));
    };
}

ReportPrintCommand::~ReportPrintCommand() = default;

QPrinter& ReportPrintCommand::Printer()
{
    // Made at the first print or printer setup: a printer loads the system's print support
    // (and asks it for the default printer), which the start of the program does not need.
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void ReportPrintCommand::PrinterSetup(QWidget* parent)
{
    CPrinterSetupDlg dialog(Printer(), parent);
    dialog.exec();
}

bool ReportPrintCommand::Print(QWidget* parent, const ReportPrintRequest& request)
{
    if (!request.report) return false;
    m_sessionPath = request.sessionPath;
    const auto title = m_askTitle(parent, DefaultPrintTitle(request.report->kind, request.model, request.reportNumber));
    if (!title) return false;
    if (request.graphMode) {
        m_graphTitle = *title;
        return PrintGraph(parent, *title);
    }
    m_tableTitle = *title;
    return PrintTable(parent, request, *title);
}

bool ReportPrintCommand::PrintTable(QWidget* parent, const ReportPrintRequest& request, const std::string& title)
{
    const auto documents = TablePrintDocuments(*request.report, request.report->kind, request.comments, title);
    if (documents.empty()) return false;
    const PrintTime time = CurrentPrintTime();
    Printer().setDocName(QString::fromStdString(title));
    Printer().setFromTo(0, 0);
    if (!m_printDialog(parent, Printer())) return false;
    return RunJob(parent, [&](QPainter& painter) {
        QProgressDialog progress(
            QCoreApplication::translate("Print", "Printing \"%1\"...").arg(QString::fromStdString(title)),
            QCoreApplication::translate("Print", "Cancel"), 0, 0, parent);
        progress.setWindowTitle(QStringLiteral("Sonara4"));
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(500);
        return PrintListDocuments(painter, Printer(), documents, time, [&progress](int printed, int total) {
            progress.setMaximum(total);
            progress.setValue(printed);
            QCoreApplication::processEvents();
            return !progress.wasCanceled();
        });
    });
}

bool ReportPrintCommand::PrintGraph(QWidget* parent, const std::string& title)
{
    if (!m_graphPage) {
        m_showMessage(parent, UiText("Message", "Printing graphs is not available in this version of Sonara4."));
        return false;
    }
    Printer().setDocName(QString::fromStdString(title));
    Printer().setFromTo(1, 1);
    if (!m_printDialog(parent, Printer())) return false;
    // The graph page's fonts and legend are laid out in printer dots for a printer of about
    // 600 dpi; at a higher resolution they would come out small and crowded.
    const int resolution = Printer().resolution();
    if (resolution > kGraphPageResolution) Printer().setResolution(kGraphPageResolution);
    const bool printed = RunJob(parent, [&](QPainter& painter) {
        return m_graphPage(painter, Printer(), title) ? PrintOutcome::Printed : PrintOutcome::Failed;
    });
    Printer().setResolution(resolution);
    return printed;
}

bool ReportPrintCommand::RunJob(QWidget* parent, const std::function<PrintOutcome(QPainter&)>& draw)
{
    PrintFileGuard file(Printer(), m_sessionPath);
    std::string error;
    if (!file.Prepare(error)) {
        m_showMessage(parent, UiText("Message", "Printing failed. ") + error);
        return false;
    }
    QPainter painter;
    if (!painter.begin(&Printer())) {
        m_showMessage(parent, UiText("Message", "Printing failed: the printer could not be started."));
        return false;
    }
    const PrintOutcome outcome = draw(painter);
    if (outcome != PrintOutcome::Printed) Printer().abort();
    painter.end();
    if (outcome == PrintOutcome::Cancelled) return false;
    if (outcome == PrintOutcome::Failed) {
        m_showMessage(parent, UiText("Message", "Printing failed: the printer did not accept a page."));
        return false;
    }
    if (!file.Commit(error)) {
        m_showMessage(parent, UiText("Message", "Printing failed. ") + error);
        return false;
    }
    return true;
}

}  // namespace sonara4
