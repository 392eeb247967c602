#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/atomic_file_replacement.h"
#include "print/qt/list_printer.h"

class QPagedPaintDevice;
class QPainter;

namespace sonara4 {

struct GraphPageRequest;

// A PDF as the printer gets it: A4 portrait by default at the given resolution (dots per
// inch), and what may become of an existing file of its name.
struct PdfPrintOptions {
    int resolution = 600;
    double pageWidthMm = 210;
    double pageHeightMm = 297;
    ReplacementRules output{false, {}};
};

// Draws the pages of one PDF on a painter of the device.
using PdfPagesPainter = std::function<PrintOutcome(QPainter& painter, QPagedPaintDevice& device)>;

// Writes a PDF at path (kStandardOutputName: the standard output) with the pages draw
// paints, through AtomicFileReplacement with options.output: a failed or cancelled run
// leaves path as it was. Needs a QGuiApplication. False with error set.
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
