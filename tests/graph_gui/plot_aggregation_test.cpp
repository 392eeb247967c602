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

namespace sonara4 {
namespace {

constexpr int kWidth = 640, kHeight = 400;

// The reference: one aliased 1-pixel line for every pair of neighbouring points, with no
// reduction of any kind.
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
        for (std::size_t i = 1; i < p.size(); ++i)
            painter.drawLine(xs.ToPixelInt(p[i - 1].x), ys.ToPixelInt(p[i - 1].y), xs.ToPixelInt(p[i].x),
                             ys.ToPixelInt(p[i].y));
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
        Series{"running_off_the_plot", true, {-50, 150, 0.5, 1.0},
               [](CGraphWnd& graphs, int g) {
                   for (int i = -1000; i < 1000; ++i) graphs.AddPoint(g, i * 0.17, std::cos(i / 30.0), false);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sonara4
