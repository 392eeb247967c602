/*
 * Writes PDF files by letting a caller's painting function draw on a QPdfWriter and putting the
 * finished file in place through AtomicFileReplacement. The list and graph entry points differ
 * only in the function they hand to PrintToPdf, which does the opening, drawing, checking and
 * committing. The steps run in a fixed order: open the replacement, write its temporary file,
 * close the PDF, check the writes, then commit. A return before the commit gives false with error
 * filled in.
 */
#include "print/qt/pdf_print.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>
#include <memory>

#include "base/atomic_file_replacement.h"
#include "base/file_problem.h"
#include "print/qt/graph_page_print.h"

namespace sonara4 {

bool PrintToPdf(const std::string& path, const PdfPrintOptions& options, const std::string& title,
                const PdfPagesPainter& draw, std::string& error)
{
    AtomicFileReplacement target(path, options.output);
    if (!target.Open()) {
        error = CannotWriteLine(target.TargetName(), target.Error());
        return false;
    }
    PrintOutcome outcome = PrintOutcome::Failed;
    // The PDF writer gets an open file rather than a name, so that a write that fails (a
    // full disk) is seen here instead of leaving a cut PDF that looks complete. The file is
    // the temporary one, written in place.
    QFile file(QString::fromStdString(target.TemporaryPath()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = CannotWriteLine(target.TargetName(), errno);
        return false;
    }
    {
        // This block ends the writer's life before the file is flushed and checked below, since
        // the PDF's closing part is written only when painting ends. The painter is declared after
        // the writer, so it is also destroyed first on the early return.
        QPdfWriter writer(&file);
        writer.setResolution(options.resolution);
        writer.setPageSize(QPageSize(QSizeF(options.pageWidthMm, options.pageHeightMm), QPageSize::Millimeter));
        // Without margins the device's width and height cover the whole sheet, about 4960 dots
        // across for 210 mm at 600 dots per inch.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QString::fromStdString(title));
        writer.setCreator(QStringLiteral("Sonara4"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = "Cannot write " + path + ": the PDF could not be started";
            return false;
        }
        outcome = draw(painter, writer);
        painter.end();
    }
    // Tested before the write checks, so a user who cancels is told of the cancel and not of a
    // disk error.
    if (outcome == PrintOutcome::Cancelled) {
        error = "Printing cancelled: nothing was written to " + path;
        return false;
    }
    // Cleared so that a value left by an earlier call is not taken for the flush's error, and
    // copied before close() can change it. If the write failed earlier, during drawing, it stays 0
    // and WriteFailureCause supplies the cause.
    errno = 0;
    const bool flushed = file.flush() && file.error() == QFileDevice::NoError;
    const int writeErrno = errno;
    file.close();
    if (!flushed || file.error() != QFileDevice::NoError) {
        error = CannotWriteLine(target.TargetName(),
                                writeErrno ? writeErrno : WriteFailureCause(target.TemporaryPath()));
        return false;
    }
    // Comes after the write checks: when a full disk is what stopped the drawing, the message
    // names that cause instead of the page.
    if (outcome == PrintOutcome::Failed) {
        error = "Cannot write " + path + ": a page could not be started";
        return false;
    }
    if (!target.Commit()) {
        error = CannotWriteLine(target.TargetName(), target.Error());
        return false;
    }
    return true;
}

bool PrintListDocumentsToPdf(const std::vector<PrintDocument>& documents, const std::string& path,
                             const PdfPrintOptions& options, const PrintTime& time, std::string& error,
                             const PrintProgress& progress)
{
    // One PDF has one title, so the first document's stands for all of them; an empty list gives
    // an empty title.
    const std::string title = documents.empty() ? std::string() : documents.front().title;
    return PrintToPdf(
        path, options, title,
        [&](QPainter& painter, QPagedPaintDevice& device) {
            return PrintListDocuments(painter, device, documents, time, progress);
        },
        error);
}

bool PrintGraphPageToPdf(const GraphPageRequest& request, const std::string& title, const std::string& path,
                         const PdfPrintOptions& options, std::string& error)
{
    return PrintToPdf(
        path, options, title,
        [&](QPainter& painter, QPagedPaintDevice& device) {
            // Landscape follows from the sheet's shape: 297 by 210 mm gives true, 210 by 297 or a
            // square sheet gives false.
            const GraphPrinterPage page{device.width(), device.height(), options.pageWidthMm > options.pageHeightMm};
            return PaintReportGraphPage(painter, page, title, request) ? PrintOutcome::Printed : PrintOutcome::Failed;
        },
        error);
}

}  // namespace sonara4
