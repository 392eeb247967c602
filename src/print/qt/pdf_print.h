#pragma once

#include <string>
#include <vector>

#include "print/qt/list_printer.h"

namespace sonara4 {

// A PDF as the printer gets it: A4 portrait by default at the given resolution (dots per
// inch).
struct PdfPrintOptions {
    int resolution = 600;
    double pageWidthMm = 210;
    double pageHeightMm = 297;
    bool replaceExisting = false;
};

// Prints the documents into a PDF file at path, written under a temporary name beside it
// and renamed only when complete. Needs a QGuiApplication. False with error set on
// failure or cancel (nothing is left under path).
bool PrintListDocumentsToPdf(const std::vector<PrintDocument>& documents, const std::string& path,
                             const PdfPrintOptions& options, const PrintTime& time, std::string& error,
                             const PrintProgress& progress = {});

}  // namespace sonara4
