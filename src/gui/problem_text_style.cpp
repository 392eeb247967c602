/*
 * Picks the colour by the lightness of the palette's Base, the background of text fields; on the
 * scale of 0 to 255, below 128 counts as dark.
 */
#include "gui/problem_text_style.h"

#include <QtGui/QPalette>
#include <QtWidgets/QApplication>

namespace sonara4 {

QString ProblemTextStyle(bool bold)
{
    const bool dark = QApplication::palette().color(QPalette::Base).lightness() < 128;
    QString style = dark ? QStringLiteral("color: #ff8a80;") : QStringLiteral("color: #b00000;");
    if (bold) style += QStringLiteral(" font-weight: bold;");
    return style;
}

}  // namespace sonara4
