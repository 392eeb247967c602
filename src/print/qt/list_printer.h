#pragma once

#include <functional>
#include <vector>

#include "print/page_items.h"
#include "print/print_documents.h"

class QPagedPaintDevice;
class QPainter;

namespace sonara4 {

// Called after each printed page with the pages printed so far and the total; returning
// false cancels the job.
using PrintProgress = std::function<bool(int printed, int total)>;

enum class PrintOutcome { Printed, Cancelled, Failed };

// Prints the documents one after the other on an active painter of device, every page
// with its title block, column header line, rows and footer. The page numbers of a
// document that continues the numbering follow those of the one before it.
PrintOutcome PrintListDocuments(QPainter& painter, QPagedPaintDevice& device, const std::vector<PrintDocument>& documents,
                                const PrintTime& time, const PrintProgress& progress = {});

// The local time now, for the footers.
PrintTime CurrentPrintTime();

}  // namespace sonara4
