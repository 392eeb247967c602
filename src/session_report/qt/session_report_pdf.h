#pragma once

#include <string>

#include "base/revision.h"
#include "base/user_prompts.h"
#include "print/qt/list_printer.h"
#include "print/qt/pdf_print.h"

namespace sonara4 {

// How a session report is written: the full tables or not, the revision the reports' graphs
// are drawn for, the PDF's page and what may become of an existing file, and the date shown
// on every page.
struct SessionReportOptions {
    bool withTables = false;
    Revision revision = Revision::New;
    PdfPrintOptions pdf;
    PrintTime time;
};

// Reads every report of the session file at sessionPath (GatherSessionReport) and writes
// the session report as one PDF at pdfPath: its pages laid out by LayoutSessionReport, the
// graphs and charts drawn by the Print command's graph page, every page with "Page n of m",
// the session file's name and the date. progress is told after each page and cancels by
// returning false. A cancelled or failed run leaves pdfPath as it was. Needs a
// QGuiApplication. False with error set; empty error when the session file could not be
// read (prompts has said why).
bool WriteSessionReportPdf(const std::string& sessionPath, const std::string& pdfPath,
                           const SessionReportOptions& options, const PrintProgress& progress, IUserPrompts& prompts,
                           std::string& error);

}  // namespace sonara4
