// Full repaint of a graph of a million points into a 1920 x 1080 QImage, compared with one
// plain pass over the same points (a loop that reads every point once), in the same run.
// The repaint reduces each pixel column to its first, lowest, highest and last point, reading
// whole runs of 64 points through their stored lowest and highest y. Both
// are timed as the best of 15 runs, so that a busy machine does not decide the ratio.
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdio>
#include <vector>

#include "bench_timing.h"
#include "graph/demo_series.h"
#include "graph/graph_wnd.h"
#include "graph/qt/graph_painter.h"

using namespace sonara4;


int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    constexpr int kPoints = 1000000;
    CGraphWnd graphs;
    const int slot = AddRandomWalk(graphs, kPoints);
    graphs.SetAxisFormat("Time", "sec", 0, 1, false);
    graphs.SetAxisFormat("Channel", "dB", 2, 0, false);
    graphs.Fit(FIT_PAGE);
    const std::vector<GraphPoint>& points = graphs.GetGraph(slot)->Points();

    volatile double sink = 0.0;
    const double plain = bench::BestSeconds(15, [&] {
        double sum = 0.0;
        for (const GraphPoint& p : points) sum += p.x + p.y;
        sink = sum;
    });

    QImage image(1920, 1080, QImage::Format_RGB32);
    const auto repaint = [&](PolylineMode mode) {
        return bench::BestSeconds(15, [&] {
            QPainter painter(&image);
            PaintPlot(painter, image.rect(), graphs, mode);
        });
    };
    const double aggregated = repaint(PolylineMode::Auto);
    const double exact = repaint(PolylineMode::Exact);
    // After a change in the middle of the graph its y blocks are built again by the next
    // repaint (appends keep them up to date): that repaint, with the change itself.
    const double afterChange = bench::BestSeconds(5, [&] {
        const GraphPoint middle = points[kPoints / 2];
        graphs.SetPoint(slot, kPoints / 2, middle.x, middle.y + 1.0, false);
        QPainter painter(&image);
        PaintPlot(painter, image.rect(), graphs, PolylineMode::Auto);
    });

    std::printf("points %d, image 1920 x 1080\n", kPoints);
    std::printf("plain pass over the points: %.3f ms\n", plain * 1e3);
    std::printf("full repaint, per-column aggregation: %.3f ms\n", aggregated * 1e3);
    std::printf("full repaint, every segment drawn:    %.3f ms (for comparison)\n", exact * 1e3);
    std::printf("point changed in the middle + repaint: %.3f ms (y blocks built again), %.2f x the plain pass\n",
                afterChange * 1e3, afterChange / plain);
    bench::PrintRatio("repaint / plain pass", aggregated / plain, 1.5);
    (void)sink;
    return 0;
}
