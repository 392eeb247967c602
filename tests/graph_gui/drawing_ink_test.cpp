// The colours the painters draw with on the screen: a light palette keeps the white paper of
// printing, a dark palette gives its own colours, and a series colour the user has not
// chosen is lightened on dark paper only as far as it needs to stand out.
#include <gtest/gtest.h>

#include <QtGui/QPalette>

#include "graph/qt/drawing_ink.h"

namespace sonara4 {
namespace {

QPalette Dark()
{
    QPalette p(QColor(53, 53, 53));
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    return p;
}

TEST(DrawingInk, LightPaletteKeepsThePaperDarkPaletteGivesItsOwnColours)
{
    const DrawingInk light = ScreenInk(QPalette(QColor(239, 239, 239)));
    const DrawingInk& paper = PaperInk();
    EXPECT_FALSE(light.dark);
    for (const auto& [shown, printed] : {std::pair{light.plotPaper, paper.plotPaper}, {light.rulerPaper, paper.rulerPaper},
                                         {light.ink, paper.ink}, {light.grid, paper.grid}})
        EXPECT_EQ(shown, printed);
    EXPECT_EQ(paper.plotPaper, QColor(Qt::white));
    EXPECT_EQ(paper.rulerPaper, QColor(240, 240, 240));

    const DrawingInk dark = ScreenInk(Dark());
    EXPECT_TRUE(dark.dark);
    EXPECT_EQ(dark.plotPaper, QColor(35, 35, 35));
    EXPECT_EQ(dark.rulerPaper, QColor(53, 53, 53));
    EXPECT_EQ(dark.ink, QColor(230, 230, 230));
    EXPECT_GE(ContrastRatio(dark.grid, dark.plotPaper), 3.0);
}

TEST(DrawingInk, UnchosenSeriesColoursThatVanishOnDarkPaperAreLightened)
{
    const DrawingInk dark = ScreenInk(Dark());
    const struct {
        GraphColor color;
        bool chosen;
        const DrawingInk& ink;
        QColor expected;
    } cases[] = {
        {{0, 0, 255}, false, dark, QColor(102, 102, 255)},     // the data line: a lighter blue
        {{0, 0, 0}, false, dark, QColor(128, 128, 128)},       // black: a mid grey
        {{0, 0, 255}, true, dark, QColor(0, 0, 255)},          // chosen on the property sheet: kept
        {{255, 0, 0}, false, dark, QColor(255, 0, 0)},         // the range lines stand out already
        {{0, 255, 255}, false, dark, QColor(0, 255, 255)},     // the lower limit too
        {{0, 0, 255}, false, PaperInk(), QColor(0, 0, 255)},  // paper: always as it is
    };
    for (const auto& c : cases) {
        const QColor shown = c.ink.Series(c.color, c.chosen);
        EXPECT_EQ(shown, c.expected) << int(c.color.r) << "," << int(c.color.g) << "," << int(c.color.b);
        if (c.ink.dark && !c.chosen) {
            EXPECT_GE(ContrastRatio(shown, c.ink.plotPaper), 3.0);
        }
    }
}

}  // namespace
}  // namespace sonara4
