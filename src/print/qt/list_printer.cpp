/*
 * Lays out all documents before the first page is drawn, because the progress callback is given
 * the total number of pages from the start. The same fonts and metrics then serve layout and
 * painting, so the texts fit the places measured for them.
 */
#include "print/qt/list_printer.h"

#include <QDateTime>
#include <QPagedPaintDevice>
#include <QPainter>

#include "print/list_page_layout.h"
#include "print/qt/page_painter.h"

namespace sonara4 {

PrintTime CurrentPrintTime()
{
    // One reading of the clock supplies all fields, so date and time cannot come from either side
    // of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(), now.date().day(), now.time().hour(), now.time().minute(), now.time().second()};
}

PrintOutcome PrintListDocuments(QPainter& painter, QPagedPaintDevice& device, const std::vector<PrintDocument>& documents,
                                const PrintTime& time, const PrintProgress& progress)
{
    const PageFonts fonts = MakePageFonts(device);
    const PageMetrics page = MeasurePage(device, fonts);
    std::vector<ListLayout> layouts;
    int total = 0;
    for (const PrintDocument& d : documents) {
        layouts.push_back(LayoutList(d.list, page));
        total += static_cast<int>(layouts.back().pages.size());
    }
    int printed = 0;
    int pageNumber = 0;
    for (std::size_t d = 0; d < documents.size(); ++d) {
        if (!documents[d].continuesNumbering) pageNumber = 0;
        for (const PageRows& rows : layouts[d].pages) {
            // The active painter already stands on a first page. A new one is therefore begun
            // before each later page, not after each, which would leave an empty sheet at the end.
            if (printed > 0 && !device.newPage()) return PrintOutcome::Failed;
            PaintPageItems(painter, fonts,
                           ListPageItems(documents[d].list, layouts[d], page, rows, ++pageNumber, documents[d].title, time));
            ++printed;
            if (progress && !progress(printed, total)) return PrintOutcome::Cancelled;
        }
    }
    return PrintOutcome::Printed;
}

}  // namespace sonara4
