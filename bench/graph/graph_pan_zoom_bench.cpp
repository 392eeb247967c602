// Panning and band zoom on a graph of a million points in a 1920 x 1080 graph window: each
// step renders the plot again and paints it, as a drag does. Prints the median and the
// worst step against one frame at 60 Hz.
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench_timing.h"
#include "graph/demo_series.h"
#include "graph/graph_wnd.h"
#include "graph/qt/graph_panel.h"
#include "graph/qt/graph_window.h"

using namespace sonara4;

namespace {

struct Steps {
    std::vector<double> ms;
    double Median() { std::sort(ms.begin(), ms.end()); return ms[ms.size() / 2]; }
    double Worst() const { return *std::max_element(ms.begin(), ms.end()); }
};

template <class F>
void Time(Steps& steps, CGraphPanel& panel, F&& step)
{
    const auto t0 = std::chrono::steady_clock::now();
    step();
    panel.repaint();  // the step is done when the screen shows it
    steps.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CGraphWnd graphs;
    AddRandomWalk(graphs, 1000000);
    graphs.Fit(FIT_PAGE);
    GraphWindow window(graphs);
    window.resize(1920 + 16, 1080 + 16);
    window.show();
    QApplication::processEvents();
    CGraphPanel& panel = *window.Panel();
    panel.Refresh();

    // Pan: a Shift drag across the plot and back, one mouse move per 8 pixels.
    Steps pan;
    const QPoint start(panel.width() / 2, panel.height() / 2);
    QTest::mousePress(&panel, Qt::LeftButton, Qt::ShiftModifier, start);
    for (int i = 1; i <= 120; ++i) {
        const QPoint at = start + QPoint((i <= 60 ? i : 120 - i) * 8, (i % 10) * 2);
        Time(pan, panel, [&] {
            QMouseEvent move(QEvent::MouseMove, at, panel.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::ShiftModifier);
            QApplication::sendEvent(&panel, &move);
        });
    }
    QTest::mouseRelease(&panel, Qt::LeftButton, Qt::ShiftModifier, start);

    // Band zoom: drag a band open (only the band area repaints) and apply it, ten times.
    Steps band, apply;
    for (int i = 0; i < 10; ++i) {
        const QPoint a(200, 150), b(1500 - 40 * i, 900 - 20 * i);
        QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, a);
        for (int k = 1; k <= 10; ++k) {
            const QPoint at = a + (b - a) * k / 10;
            Time(band, panel, [&] {
                QMouseEvent move(QEvent::MouseMove, at, panel.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(&panel, &move);
            });
        }
        QTest::mouseRelease(&panel, Qt::LeftButton, Qt::NoModifier, b);
        Time(apply, panel, [&] { panel.ApplyZoom(); });
        if (i % 3 == 2) Time(apply, panel, [&] { graphs.Fit(FIT_PAGE); });
    }

    const double frame = 1000.0 / 60.0;
    std::printf("plot %d x %d, 1000000 points\n", panel.width(), panel.height());
    std::printf("pan step:        median %.2f ms, worst %.2f ms (%zu steps)\n", pan.Median(), pan.Worst(), pan.ms.size());
    std::printf("band drag step:  median %.2f ms, worst %.2f ms (%zu steps)\n", band.Median(), band.Worst(),
                band.ms.size());
    std::printf("zoom apply/fit:  median %.2f ms, worst %.2f ms (%zu steps)\n", apply.Median(), apply.Worst(),
                apply.ms.size());
    bench::PrintRatio("pan median / 60 Hz frame", pan.Median() / frame, 1.0);
    bench::PrintRatio("pan worst / 60 Hz frame", pan.Worst() / frame, 1.0);
    bench::PrintRatio("zoom worst / 60 Hz frame", std::max(band.Worst(), apply.Worst()) / frame, 1.0);
    return 0;
}
