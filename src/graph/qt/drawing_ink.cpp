/*
 * Supplies the colours for drawing graphs on paper and on the screen. ScreenInk chooses between
 * the fixed paper set and one mixed from a dark palette, and the dark flag it sets there lets
 * Series lighten a line colour. Series tests each candidate with ContrastRatio and gets the next
 * one from Mix.
 */
#include "graph/qt/drawing_ink.h"

#include <algorithm>
#include <cmath>

#include <QtGui/QPalette>

namespace sonara4 {

namespace {

constexpr double kLeastSeriesContrast = 3.0;

double RelativeLuminance(const QColor& c)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

QColor Mix(const QColor& from, const QColor& to, double share)
{
    const auto channel = [&](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor DrawingInk::Series(GraphColor color, bool chosenByUser) const
{
    const QColor wanted(color.r, color.g, color.b);
    if (!dark || chosenByUser) return wanted;
    QColor shown = wanted;
    // Each step mixes from the wanted colour, so shares don't compound: blue on (35, 35, 35)
    // reaches about 2.9 at three tenths and 3.7 at four, where it stops. Ten tenths is white,
    // which ends the loop whatever the paper.
    for (int tenth = 1; tenth <= 10 && ContrastRatio(shown, plotPaper) < kLeastSeriesContrast; ++tenth)
        shown = Mix(wanted, Qt::white, tenth / 10.0);
    return shown;
}

const DrawingInk& PaperInk()
{
    static const DrawingInk paper{QColor(255, 255, 255), QColor(240, 240, 240), QColor(0, 0, 0),
                                  QColor(0, 0, 0),       QColor(255, 255, 255), QColor(170, 170, 170),
                                  false};
    return paper;
}

DrawingInk ScreenInk(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    if (base.lightness() >= 128) return PaperInk();
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    return {base,
            palette.color(QPalette::Active, QPalette::Window),
            text,
            Mix(base, text, 0.6),
            base,
            Mix(base, Qt::black, 0.6),
            true};
}

}  // namespace sonara4
