// The rulers draw their texts inside the glyph boxes their layout gives: every pixel a ruler
// paints lies on one of its lines or inside one of its text boxes, on the screen's 96 dpi
// and at printer resolution.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <string>
#include <utility>

#include "graph/qt/graph_painter.h"
#include "graph/ruler_layout.h"

namespace sonara4 {
namespace {

constexpr QRgb kRulerBackground = qRgb(240, 240, 240);

bool OnLine(const RulerDrawing& d, int x, int y)
{
    for (const RulerLine& l : d.lines)
        if (x >= std::min(l.x1, l.x2) && x <= std::max(l.x1, l.x2) && y >= std::min(l.y1, l.y2) &&
            y <= std::max(l.y1, l.y2))
            return true;
    return false;
}

bool InText(const RulerDrawing& d, int x, int y)
{
    const auto holds = [&](const RulerText& t) {
        return x >= t.box.left && x < t.box.right && y >= t.box.top && y < t.box.bottom;
    };
    for (const RulerText& t : d.labels)
        if (holds(t)) return true;
    return d.hasCaption && holds(d.caption);
}

// The pixels of r that are neither background, nor on a line, nor in a text box.
int StrayPixels(const QImage& image, const QRect& r, const RulerDrawing& d)
{
    int stray = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) != kRulerBackground && !OnLine(d, x, y) && !InText(d, x, y)) ++stray;
    return stray;
}

TEST(RulerInk, TextsStayInsideTheirBoxes)
{
    // Clock, elapsed minutes (a caption with a descender), the decay's rows and its ms, each
    // shown from 0 to its end.
    const std::pair<XAxisLabels, double> axes[] = {{{XLabelKind::ClockTime, 1.0f, 10.5 * 3600.0}, 900},
                                                   {{XLabelKind::Elapsed, 1.0f, 0.0}, 2400},
                                                   {{XLabelKind::Scaled, 1.25f, 0.0}, 399},
                                                   {{XLabelKind::Number, 1.0f, 0.0}, 498.75}};
    for (const int dpi : {96, 300}) {
        const double scale = dpi / 96.0;
        QImage image(static_cast<int>(700 * scale), static_cast<int>(400 * scale), QImage::Format_RGB32);
        const int dotsPerMetre = static_cast<int>(dpi / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        const int thickness = RulerMetrics(dpi).thickness;
        for (const auto& [labels, end] : axes) {
            image.fill(Qt::white);
            QPainter painter(&image);
            const QRect top(0, 0, image.width(), thickness), left(0, 0, thickness, image.height());
            const RulerDrawing h = PaintHorizontalRuler(painter, top, 0, end, "ms", labels);
            painter.end();
            const std::string what = "axis to " + std::to_string(end) + " at " + std::to_string(dpi) + " dpi";
            ASSERT_GE(h.labels.size(), 3u) << what;
            EXPECT_EQ(StrayPixels(image, top, h), 0) << what;

            image.fill(Qt::white);
            painter.begin(&image);
            const RulerDrawing v = PaintVerticalRuler(painter, left, 40, 120, "dB");
            painter.end();
            ASSERT_GE(v.labels.size(), 3u) << what;
            EXPECT_EQ(StrayPixels(image, left, v), 0) << "dB ruler at " << dpi << " dpi";
        }
    }
}

}  // namespace
}  // namespace sonara4
