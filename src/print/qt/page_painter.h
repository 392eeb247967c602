#pragma once

#include <QFont>
#include <vector>

#include "print/list_page_layout.h"
#include "print/page_items.h"

class QPainter;
class QPaintDevice;

namespace sonara4 {

// The fonts of the list pages on one device: title and footer "Times New Roman" 12, body
// "Arial" 10, each size a character-cell height in screen pixels scaled to the device's
// vertical resolution; the title line of the title block uses the title font at twice
// its height.
struct PageFonts {
    QFont title;
    QFont titleLarge;
    QFont body;
    QFont footer;
};

PageFonts MakePageFonts(const QPaintDevice& device);

// The page measures of a device (its printable area) with these fonts.
PageMetrics MeasurePage(const QPaintDevice& device, const PageFonts& fonts);

// Draws the steps of one page.
void PaintPageItems(QPainter& painter, const PageFonts& fonts, const std::vector<PageItem>& items);

}  // namespace sonara4
