/*
 * Paints a title and tab-separated text, such as PeriodAnalysis::NumbersText returns, on a page,
 * measuring all lines before drawing them so that the columns line up.
 */
#include "gui/period_numbers_page.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <vector>

namespace sonara4 {

void PaintPeriodNumbersPage(QPainter& painter, const QRect& area, const std::string& title,
                            const std::string& tabText)
{
    painter.save();
    QFont font(QStringLiteral("Sans Serif"), 10);
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    // The pen grows with the page: an area 4800 wide gives 2, and anything below 4000 gives 1.
    painter.setPen(QPen(Qt::black, std::max(1, area.width() / 2000)));
    // Measured for the painter's device, as a printer's resolution gives other pixel sizes than
    // the screen.
    const QFontMetrics boldMetrics(bold, painter.device());
    int y = area.top() + boldMetrics.ascent();
    painter.drawText(area.left(), y, QString::fromStdString(title));
    y += boldMetrics.height() * 2;

    painter.setFont(font);
    const QFontMetrics metrics(font, painter.device());
    std::vector<QStringList> lines;
    for (const QString& line : QString::fromStdString(tabText).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines.push_back(line.split(QLatin1Char('\t')));
    // Each column as wide as its widest text; the first column holds the names.
    std::vector<int> widths;
    for (const QStringList& fields : lines)
        for (int c = 0; c < fields.size(); ++c) {
            // Lines may differ in their number of fields, so the list grows when a longer one
            // turns up.
            if (static_cast<int>(widths.size()) <= c) widths.push_back(0);
            widths[static_cast<std::size_t>(c)] = std::max(widths[static_cast<std::size_t>(c)],
                                                           metrics.horizontalAdvance(fields[c]));
        }
    const int gap = metrics.horizontalAdvance(QStringLiteral("MM"));
    for (const QStringList& fields : lines) {
        if (fields.size() == 1) {  // a note: the whole width
            // drawText takes a baseline for a point but a top edge for a box, hence the ascent is
            // subtracted.
            const QRect box(area.left(), y - metrics.ascent(), area.width(), area.bottom() - y);
            const QRect used = painter.boundingRect(box, Qt::TextWordWrap, fields[0]);
            painter.drawText(box, Qt::TextWordWrap, fields[0]);
            // Moves on by the height of the wrapped text, which may be several lines.
            y += used.height();
            continue;
        }
        int x = area.left();
        for (int c = 0; c < fields.size(); ++c) {
            painter.drawText(x, y, fields[c]);
            x += widths[static_cast<std::size_t>(c)] + gap;
        }
        y += metrics.height();
    }
    painter.restore();
}

}  // namespace sonara4
