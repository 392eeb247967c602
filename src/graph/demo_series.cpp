/*
 * Fills a graph window with generated curves: a seeded random walk and three computed from
 * formulas over the same x span. Automatic ranging is switched off while points are added, and the
 * view is fitted once at the end.
 */
#include "graph/demo_series.h"

#include <cmath>
#include <random>

#include "graph/graph_wnd.h"

namespace sonara4 {

int AddRandomWalk(CGraphWnd& graphs, int points, std::uint32_t seed)
{
    const int slot = graphs.AddGraph({0, 0, 255}, "Random walk", false, true, false);
    // A negative slot means no graph was added; it is passed on and no points are made.
    if (slot < 0) return slot;
    std::mt19937 random(seed);
    std::normal_distribution<double> step(0.0, 0.02);
    double level = 60.0;
    for (int i = 0; i < points; ++i) {
        // Keeps the walk within 30 to 130: a step of 0.03 from 129.99 ends at 130.
        level = std::fmin(130.0, std::fmax(30.0, level + step(random)));
        graphs.AddPoint(slot, i, level, false);
    }
    return slot;
}

DemoSeriesSlots FillDemoGraphs(CGraphWnd& graphs, int walkPoints, std::uint32_t seed)
{
    const int flags = graphs.GetGraphFlags();
    graphs.SetGraphFlags(flags & ~GF_AUTORANGE, false);
    DemoSeriesSlots slots;
    slots.randomWalk = AddRandomWalk(graphs, walkPoints, seed);
    // 1001 points span 1000; one point or none gives 1, so that the division by span below stays
    // defined.
    const double span = walkPoints > 1 ? walkPoints - 1 : 1;

    // A reverberation-like decay: 100 dB falling with time constant span / 5, plus a floor.
    slots.decay = graphs.AddGraph({255, 0, 0}, "Decay", false, true, false);
    for (int i = 0; i <= 400; ++i) {
        const double x = span * i / 400.0;
        // Starts at 40 + 60 = 100 and ends near 40.4, as exp(-5) is about 0.0067.
        graphs.AddPoint(slots.decay, x, 40.0 + 60.0 * std::exp(-5.0 * x / span), false);
    }
    // Two more graphs, one of them hidden: a slow sine and a constant level.
    slots.shown = graphs.AddGraph({0, 160, 0}, "Sine", false, true, false);
    slots.hidden = graphs.AddGraph({255, 0, 255}, "Hidden level", false, true, false);
    for (int i = 0; i <= 200; ++i) {
        const double x = span * i / 200.0;
        // i / 15.0 runs from 0 to about 13.3 radians, a little over two waves between 60 and 80.
        graphs.AddPoint(slots.shown, x, 70.0 + 10.0 * std::sin(i / 15.0), false);
        graphs.AddPoint(slots.hidden, x, 125.0, false);
    }
    if (CGraphProps* hidden = graphs.GetGraph(slots.hidden)) hidden->m_bVisible = false;

    graphs.SetAxisFormat("Time", "sec", 0, 1, false);
    graphs.SetAxisFormat("Channel", "dB", 2, 0, false);
    // The caller's flags are put back before Fit, so it works under them.
    graphs.SetGraphFlags(flags, false);
    graphs.Fit(FIT_PAGE);
    return slots;
}

}  // namespace sonara4
