#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/report.h"
#include "print/qt/list_printer.h"
#include "data/report_kind.h"

class QPainter;
class QPrinter;
class QWidget;

namespace sonara4 {

// What the Print command prints: the report shown, its kind, the model and report number
// for the default title, the report's comments text, and whether a graph or chart is
// shown instead of the table, and the session file it comes from (never printed over).
struct ReportPrintRequest {
    const Report* report = nullptr;
    std::string model;
    int reportNumber = 0;
    std::string comments;
    bool graphMode = false;
    std::string sessionPath;
};

// Draws the graph or chart page of the current report on an active painter of the printer
// within the given extent, with title; false when nothing could be drawn. Set by the graph
// window while one exists.
using GraphPagePainter = std::function<bool(QPainter& painter, QPrinter& printer, const std::string& title)>;

// The File menu's "Print" and "Printer setup..." commands: one printer kept for the run,
// the title prompt, the system print dialog, the list pages with progress and cancel, and
// the titles last entered. The dialog steps are replaceable, so that the whole road runs
// unattended in tests.
class ReportPrintCommand {
public:
    ReportPrintCommand();
    ~ReportPrintCommand();

    // Print: title prompt, print dialog, pages. Returns whether anything was printed;
    // cancel at any step prints nothing, a failure is told in a message box.
    bool Print(QWidget* parent, const ReportPrintRequest& request);
    // Printer setup...: the printer, paper and orientation of the kept printer.
    void PrinterSetup(QWidget* parent);

    // The kept printer, made at its first use.
    QPrinter& Printer();
    const std::string& TableTitle() const { return m_tableTitle; }
    const std::string& GraphTitle() const { return m_graphTitle; }

    std::function<std::optional<std::string>(QWidget* parent, const std::string& title)> m_askTitle;
    std::function<bool(QWidget* parent, QPrinter& printer)> m_printDialog;
    std::function<void(QWidget* parent, const std::string& message)> m_showMessage;
    GraphPagePainter m_graphPage;

private:
    bool PrintTable(QWidget* parent, const ReportPrintRequest& request, const std::string& title);
    bool PrintGraph(QWidget* parent, const std::string& title);
    // Starts the printer (under a temporary file name when it prints to a file), lets draw
    // paint the pages, and ends, aborts or reports the job by its outcome.
    bool RunJob(QWidget* parent, const std::function<PrintOutcome(QPainter&)>& draw);

    std::unique_ptr<QPrinter> m_printer;
    std::string m_tableTitle;
    std::string m_graphTitle;
    std::string m_sessionPath;  // of the job being printed
};

}  // namespace sonara4
