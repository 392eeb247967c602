/*
 * Makes the fonts for a device, measures the page with them and draws page items in them. The
 * three steps belong to one device and one set of fonts: the heights from MeasurePage hold for
 * drawing only if PaintPageItems gets the fonts that were measured.
 */
#include "print/qt/page_painter.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

namespace sonara4 {
namespace {

constexpr int kScreenDpi = 96;

QFont Font(const char* family, int size, int deviceDpi)
{
    QFont font(QString::fromLatin1(family));
    font.setStyleHint(family[0] == 'T' ? QFont::Serif : QFont::SansSerif);
    font.setWeight(QFont::Normal);
    // Sizes are pixels at 96 dpi, scaled to the device: 12 at 600 dpi gives 75, and 10 gives 62 as
    // the division rounds down. Qt does not accept a pixel size of 0, hence the minimum of 1.
    font.setPixelSize(std::max(1, size * deviceDpi / kScreenDpi));
    return font;
}

const QFont& FontOf(const PageFonts& fonts, PageFont which)
{
    switch (which) {
    case PageFont::Title: return fonts.title;
    case PageFont::TitleLarge: return fonts.titleLarge;
    case PageFont::Footer: return fonts.footer;
    case PageFont::Body: break;
    }
    return fonts.body;
}

int AlignmentFlags(PrintAlign align)
{
    const int horizontal = align == PrintAlign::Center ? Qt::AlignHCenter : align == PrintAlign::Right ? Qt::AlignRight : Qt::AlignLeft;
    // TextSingleLine makes Qt treat a line break in the text as a space, so a cell cannot spill
    // into the row below.
    return horizontal | Qt::AlignVCenter | Qt::TextSingleLine;
}

}  // namespace

PageFonts MakePageFonts(const QPaintDevice& device)
{
    const int dpi = device.logicalDpiY();
    PageFonts fonts;
    fonts.title = Font("Times New Roman", 12, dpi);
    fonts.titleLarge = fonts.title;
    // The large title is derived from the measured line height of the normal one, so fonts.title
    // must be set first.
    fonts.titleLarge.setPixelSize(2 * QFontMetrics(fonts.title, &device).height());
    fonts.body = Font("Arial", 10, dpi);
    fonts.footer = Font("Times New Roman", 12, dpi);
    return fonts;
}

PageMetrics MeasurePage(const QPaintDevice& device, const PageFonts& fonts)
{
    PageMetrics page;
    page.pageWidth = device.width();
    page.pageHeight = device.height();
    page.titleHeight = QFontMetrics(fonts.title, &device).height();
    page.bodyHeight = QFontMetrics(fonts.body, &device).height();
    page.footerHeight = QFontMetrics(fonts.footer, &device).height();
    // The width of one "X" stands for a character; in a proportional font real texts run wider or
    // narrower.
    page.charWidth = QFontMetrics(fonts.body, &device).horizontalAdvance(QLatin1Char('X'));
    return page;
}

void PaintPageItems(QPainter& painter, const PageFonts& fonts, const std::vector<PageItem>& items)
{
    painter.setBackgroundMode(Qt::TransparentMode);
    // Without a brush, frames are drawn as outlines and leave what was painted inside them before.
    painter.setBrush(Qt::NoBrush);
    for (const PageItem& item : items) {
        const PageRect& r = item.rect;
        switch (item.kind) {
        case PageItem::Frame:
            painter.setPen(QPen(Qt::black, item.penWidth));
            // drawRect puts the far edges at left plus width and top plus height, so they lie on
            // r.right and r.bottom. The form of QRect with two points, used for texts, would move
            // them one unit further.
            painter.drawRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
            break;
        case PageItem::Line:
            painter.setPen(QPen(Qt::black, item.penWidth));
            painter.drawLine(r.left, r.top, r.right, r.bottom);
            break;
        case PageItem::Text:
            if (item.text.empty() || r.right <= r.left) break;
            painter.setPen(QPen(Qt::black, 1));
            painter.setFont(FontOf(fonts, item.font));
            painter.drawText(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)), AlignmentFlags(item.align),
                             QString::fromStdString(item.text));
            break;
        }
    }
}

}  // namespace sonara4
