// The legend strip under a graph: its entries stay inside it and apart from each other at
// any width and scale, wrapping into more rows when the width asks for it (a text wider than
// the strip is shortened), and the strip
// is drawn under the plot of the picture.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "graph/graph_wnd.h"
#include "graph/qt/graph_legend_painter.h"

namespace sonara4 {
namespace {

// The second text is far longer than the others, which makes the strip wrap at moderate widths.
const std::vector<GraphLegendEntry> kEntries = {{"Channel 1", {0, 0, 255}},
                                                {"UnderFlow-OverFlow (measuring range)", {255, 0, 0}},
                                                {"Upper Limit", {255, 0, 255}},
                                                {"Lower Limit", {0, 255, 255}}};

// Qt stores the resolution in whole dots per metre, so 96 dpi becomes 3779. The fill matters
// because a new QImage has undefined pixels, which the colour counts below could pick up.
QImage ImageAt(int width, int height, int dpi)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
    image.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
    image.fill(Qt::white);
    return image;
}

TEST(GraphLegendStrip, EntriesStayInsideAndApartAtEveryWidthAndScale)
{
    // Scale counts as much as width: 1200 pixels at 96 dpi and 2400 at 192 are both 12.5 inches
    // and hold one row, while 1200 at 192 is only 6.25 inches, like 600 at 96, and wraps.
    const struct {
        int width, dpi;
        bool oneRow;
    } cases[] = {{1200, 96, true}, {600, 96, false}, {250, 96, false}, {1200, 192, false}, {2400, 192, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " at " + std::to_string(c.dpi) + " dpi");
        QImage image = ImageAt(c.width, 400, c.dpi);
        // The height comes first, from the same device and width, because the strip is placed
        // against the bottom edge with it.
        const int height = LegendStripHeight(&image, kEntries, c.width);
        const QRect strip(0, 400 - height, c.width, height);
        const std::vector<QRect> texts = LegendStripTextRects(&image, kEntries, strip);
        ASSERT_EQ(texts.size(), kEntries.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_TRUE(strip.contains(texts[i])) << kEntries[i].text;
            for (std::size_t j = i + 1; j < texts.size(); ++j) EXPECT_FALSE(texts[i].intersects(texts[j]));
        }
        // The first and last texts share a top edge only when nothing has wrapped between them.
        EXPECT_EQ(texts.front().top() == texts.back().top(), c.oneRow);
    }
    // Without entries the strip takes no height.
    QImage image = ImageAt(400, 400, 96);
    EXPECT_EQ(LegendStripHeight(&image, {}, 400), 0);
}

TEST(GraphLegendStrip, ThePictureNamesItsLinesUnderThePlot)
{
    CGraphWnd graphs;
    const int data = graphs.AddGraph({0, 0, 255}, "Channel 1", false);
    const int limit = graphs.AddGraph({255, 0, 255}, "Upper Limit", false);
    for (int x = 0; x < 10; ++x) {
        graphs.AddPoint(data, x, 50 + x, false);
        graphs.AddPoint(limit, x, 70, false);
    }
    graphs.Fit(FIT_PAGE);
    QImage image = ImageAt(600, 400, 96);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        PaintGraphWindowWithLegend(painter, image.rect(), graphs);
    }
    const int strip = LegendStripHeight(&image, GraphLegendEntries(graphs), 600);
    ASSERT_GT(strip, 0);
    int magenta = 0, blue = 0;
    // Only the strip's rows are counted, so the same colours in the plot above cannot satisfy the
    // test.
    for (int y = 400 - strip; y < 400; ++y)
        for (int x = 0; x < 600; ++x) {
            // Only exact colour matches add one; blended edge pixels do not count.
            magenta += image.pixel(x, y) == qRgb(255, 0, 255);
            blue += image.pixel(x, y) == qRgb(0, 0, 255);
        }
    EXPECT_GT(magenta, 10);
    EXPECT_GT(blue, 10);
}

}  // namespace
}  // namespace sonara4
