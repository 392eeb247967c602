// The plot drawn from the per-column aggregation must look exactly like the plot drawn from
// every segment: both are rendered into images and compared pixel by pixel.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cmath>
#include <random>

#include "graph/graph_wnd.h"
#include "graph/linear_scale.h"
#include "graph/qt/graph_painter.h"
#include "graph/ruler_layout.h"

namespace sonara4 {
namespace {

constexpr int kWidth = 640, kHeight = 400;

// The reference: one aliased 1-pixel line for every pair of neighbouring points, with no
// reduction of any kind; across a break no line, but a dot on each of its two ends.
QImage DrawEverySegment(const CGraphWnd& graphs)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRect r = image.rect();
    const LinearScale xs(r.left(), r.left() + r.width(), graphs.Ranges().xFrom, graphs.Ranges().xTo);
    const LinearScale ys(r.top() + r.height(), r.top(), graphs.Ranges().yFrom, graphs.Ranges().yTo);
    int slot = -1;
    for (const CGraphProps* g = graphs.GetFirstGraph(slot); g; g = graphs.GetNextGraph(slot)) {
        QPen pen(ToQColor(g->m_color), 0);
        pen.setCosmetic(true);
        painter.setPen(pen);
        const auto& p = g->Points();
        for (std::size_t i = 1; i < p.size(); ++i) {
            const QPoint from(xs.ToPixelInt(p[i - 1].x), ys.ToPixelInt(p[i - 1].y));
            const QPoint to(xs.ToPixelInt(p[i].x), ys.ToPixelInt(p[i].y));
            if (!g->IsCutBefore(static_cast<int>(i))) {
                painter.drawLine(from, to);
                continue;
            }
            painter.drawPoint(from);
            painter.drawPoint(to);
        }
    }
    return image;
}

QImage DrawWith(const CGraphWnd& graphs, PolylineMode mode)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintGraphLines(painter, image.rect(), graphs, mode);
    return image;
}

int DifferingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

struct Series {
    const char* name;
    bool sorted;
    AxisRanges ranges;
    std::function<void(CGraphWnd&, int)> fill;
};

class AggregationPixels : public ::testing::TestWithParam<Series> {};

TEST_P(AggregationPixels, SamePictureAsEverySegment)
{
    const Series& s = GetParam();
    CGraphWnd graphs;
    graphs.SetGraphFlags(0, false);
    const int g = graphs.AddGraph({0, 0, 255}, "g", false, s.sorted, true);
    s.fill(graphs, g);
    graphs.SetAxisRange(s.ranges.xFrom, s.ranges.xTo, s.ranges.yFrom, s.ranges.yTo, false);
    const QImage reference = DrawEverySegment(graphs);
    const QImage aggregated = DrawWith(graphs, PolylineMode::Aggregated);
    EXPECT_EQ(DifferingPixels(reference, aggregated), 0);
    EXPECT_EQ(DifferingPixels(reference, DrawWith(graphs, PolylineMode::Exact)), 0);
    // The picture is not empty: the comparison compared something.
    int drawn = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) drawn += aggregated.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(drawn, kWidth / 2);
}

void RandomWalk(CGraphWnd& graphs, int g)
{
    std::mt19937 random(1);
    std::normal_distribution<double> step(0, 1);
    double y = 0;
    for (int i = 0; i < 200000; ++i) graphs.AddPoint(g, i, y += step(random), false);
}

// A random walk in blocks with pauses between them, each pause a break: 300 points left out
// every 5000, and near x 12000 one point that stands alone between two pauses.
void BlocksWithPauses(CGraphWnd& graphs, int g)
{
    std::mt19937 random(3);
    std::normal_distribution<double> step(0, 1);
    double y = 0;
    for (int i = 0; i < 200000; ++i) {
        y += step(random);
        const bool paused = (i % 5000 < 300 && i >= 5000) || (i >= 11980 && i < 12020 && i != 12000);
        if (!paused) graphs.AddPoint(g, i, y, false);
        else if (i % 5000 == 0 || i == 11980 || i == 12001) graphs.AddBreak(g, i, false);
    }
}

// The pause is drawn as a gap: between the blocks on either side the plot stays white, and
// a point alone between two pauses is drawn as a dot.
TEST(PlotBreaks, APauseIsAGapAndALonePointADot)
{
    CGraphWnd graphs;
    graphs.SetGraphFlags(0, false);
    const int g = graphs.AddGraph({0, 0, 255}, "g", false, true, false);
    for (int i = 0; i < 10; ++i) graphs.AddPoint(g, i, 10, false);
    graphs.AddBreak(g, 10, false);
    graphs.AddPoint(g, 15, 50, false);  // a block of one level
    graphs.AddBreak(g, 16, false);
    for (int i = 20; i < 30; ++i) graphs.AddPoint(g, i, 10, false);
    graphs.SetAxisRange(0, 32, 0, 64, false);
    for (const PolylineMode mode : {PolylineMode::Exact, PolylineMode::Aggregated}) {
        const QImage image = DrawWith(graphs, mode);
        const LinearScale xs(0, kWidth, 0, 32), ys(kHeight, 0, 0, 64);
        const QPoint lone(xs.ToPixelInt(15), ys.ToPixelInt(50));
        for (int x = xs.ToPixelInt(9) + 1; x < xs.ToPixelInt(20); ++x) {
            for (int y = 0; y < kHeight; ++y) {
                if (QPoint(x, y) == lone) continue;
                ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << "nothing drawn in the pause at " << x << "," << y;
            }
        }
        EXPECT_EQ(image.pixel(xs.ToPixelInt(15), ys.ToPixelInt(50)), qRgb(0, 0, 255)) << "the lone level";
        EXPECT_EQ(image.pixel(xs.ToPixelInt(5), ys.ToPixelInt(10)), qRgb(0, 0, 255)) << "the block's line";
    }
}

// Two short blocks hours apart fill the fitted range from edge to edge: each is drawn as
// marks, and a mark at the plot's edge is moved in until it is whole rather than cut in half.
TEST(PlotShortBlocks, MarksAtThePlotsEdgesAreWhole)
{
    CGraphWnd graphs;
    graphs.SetGraphFlags(0, false);
    const int g = graphs.AddGraph({0, 0, 255}, "g", false, true, false);
    for (int i = 0; i < 10; ++i) graphs.AddPoint(g, i, 30 + i % 2, false);
    graphs.AddBreak(g, 10, false);
    for (int i = 10800; i < 10810; ++i) graphs.AddPoint(g, i, 30 + i % 2, false);
    graphs.SetAxisRange(0, 10810, 0, 64, false);
    const QImage image = DrawWith(graphs, PolylineMode::Exact);
    const int y = LinearScale(kHeight, 0, 0, 64).ToPixelInt(30);
    const auto blue = [&](int x) { return image.pixel(x, y) == qRgb(0, 0, 255); };
    // A mark is 5 pixels wide at 96 dpi: whole, it covers the five columns at each edge.
    const int markWidth = 2 * PointMarkHalfSize(image.logicalDpiY()) + 1;
    ASSERT_EQ(markWidth, 5);
    for (int x = 0; x < markWidth; ++x) {
        EXPECT_TRUE(blue(x)) << "left block, column " << x;
        EXPECT_TRUE(blue(kWidth - 1 - x)) << "right block, column " << kWidth - 1 - x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AggregationPixels,
    ::testing::Values(
        Series{"random_walk", true, {0, 200000, -600, 600}, RandomWalk},
        Series{"random_walk_zoomed_in", true, {100000, 101500, -300, 300}, RandomWalk},
        Series{"isolated_spikes", true, {0, 100000, -10, 110},
               [](CGraphWnd& graphs, int g) {
                   for (int i = 0; i < 100000; ++i) graphs.AddPoint(g, i, i % 9973 == 0 ? 100 : 0, false);
               }},
        Series{"sorted_sine", true, {0, 50000, -1.2, 1.2},
               [](CGraphWnd& graphs, int g) {
                   for (int i = 0; i < 50000; ++i) graphs.AddPoint(g, i, std::sin(i / 900.0), false);
               }},
        Series{"unsorted_turning_back", false, {0, 1000, -1.2, 1.2},
               [](CGraphWnd& graphs, int g) {
                   for (int i = 0; i < 60000; ++i)
                       graphs.AddPoint(g, (i * 7919) % 1000 + (i % 7) / 10.0, std::sin(i / 50.0), false);
               }},
        Series{"blocks_with_pauses", true, {0, 200000, -600, 600}, BlocksWithPauses},
        Series{"blocks_with_pauses_zoomed_on_the_lone_point", true, {11900, 12100, -600, 600}, BlocksWithPauses},
        Series{"running_off_the_plot", true, {-50, 150, 0.5, 1.0},
               [](CGraphWnd& graphs, int g) {
                   for (int i = -1000; i < 1000; ++i) graphs.AddPoint(g, i * 0.17, std::cos(i / 30.0), false);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sonara4
