// The grid's dotted lines are stamped from a picture of one line on raster devices: the
// pixels must be exactly those that QPainter draws for the same lines, also where the device
// edge, a clip or the painter's translation cuts or moves them.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <ostream>
#include <vector>

#include "graph/qt/stamped_lines.h"

namespace sonara4 {
namespace {

struct StampCase {
    const char* what;
    QSize device;
    std::vector<QLine> lines;
    QPoint translation;
    QRect clip;  // none when empty
    Qt::PenStyle style;
};

void PrintTo(const StampCase& c, std::ostream* os) { *os << c.what; }

template <class Draw>
QImage Render(const StampCase& c, Draw draw)
{
    QImage image(c.device, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QPen pen(Qt::black, 0, c.style);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.translate(c.translation);
    if (!c.clip.isEmpty()) painter.setClipRect(c.clip);
    draw(painter);
    return image;
}

class StampedLinesTest : public ::testing::TestWithParam<StampCase> {};

TEST_P(StampedLinesTest, DrawsThePixelsQPainterDraws)
{
    const StampCase& c = GetParam();
    const QImage direct = Render(c, [&](QPainter& p) {
        for (const QLine& l : c.lines) p.drawLine(l);
    });
    const QImage stamped = Render(c, [&](QPainter& p) {
        StampedLines lines(p);
        for (const QLine& l : c.lines) lines.Draw(l.x1(), l.y1(), l.x2(), l.y2());
    });
    EXPECT_NE(direct, Render(c, [](QPainter&) {})) << "nothing drawn";
    EXPECT_EQ(stamped, direct) << c.what;
}

// The grid's lines run bottom to top and right to left, a pixel beyond the plot on one side.
INSTANTIATE_TEST_SUITE_P(
    Lines, StampedLinesTest,
    ::testing::Values(
        StampCase{"inside", {200, 150}, {{20, 140, 20, 10}, {90, 140, 90, 10}, {190, 70, 10, 70}}, {}, {}, Qt::DotLine},
        StampCase{"cut by the device edge", {200, 150}, {{30, 150, 30, 0}, {199, 150, 199, 0}, {200, 40, 0, 40}},
                  {}, {}, Qt::DotLine},
        StampCase{"cut by a clip", {200, 150}, {{30, 140, 30, 5}, {190, 77, 3, 77}}, {}, QRect(10, 13, 150, 100),
                  Qt::DotLine},
        StampCase{"moved by the painter", {200, 150}, {{0, 120, 0, 0}, {150, 60, 0, 60}}, QPoint(17, 9), {},
                  Qt::DotLine},
        StampCase{"dashed, long", {1920, 1080}, {{960, 1080, 960, 0}, {1920, 541, 0, 541}}, {}, {}, Qt::DashLine},
        StampCase{"slanted", {200, 150}, {{10, 140, 180, 20}}, {}, {}, Qt::DashDotLine}),
    [](const ::testing::TestParamInfo<StampCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace sonara4
