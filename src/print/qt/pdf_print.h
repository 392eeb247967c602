#pragma once

#include <functional>
#include <string>
#include <vector>

#include "print/qt/list_printer.h"

class QPagedPaintDevice;
class QPainter;

namespace sonara4 {

struct GraphPageRequest;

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
// Draws the pages of one PDF on a painter of the device.
using PdfPagesPainter = std::function<PrintOutcome(QPainter& painter, QPagedPaintDevice& device)>;

// Writes a PDF at path with the pages draw paints: under a temporary name beside it,
// renamed only when complete (a failed or cancelled run leaves nothing under path). Needs a
// QGuiApplication. False with error set.
bool PrintToPdf(const std::string& path, const PdfPrintOptions& options, const std::string& title,
                const PdfPagesPainter& draw, std::string& error);

bool PrintListDocumentsToPdf(const std::vector<PrintDocument>& documents, const std::string& path,
                             const PdfPrintOptions& options, const PrintTime& time, std::string& error,
                             const PrintProgress& progress = {});

// The graph page of the Print command in graph mode, as a one-page PDF (landscape when the
// page is wider than high).
bool PrintGraphPageToPdf(const GraphPageRequest& request, const std::string& title, const std::string& path,
                         const PdfPrintOptions& options, std::string& error);

}  // namespace sonara4
