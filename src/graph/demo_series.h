#pragma once

#include <cstdint>

namespace sonara4 {

class CGraphWnd;

// Generated series for the demo, the widget tests and the benchmarks: a random walk of
// `walkPoints` points (x = 0, 1, 2, ...), a decay curve, and a second pair of graphs of which
// one is hidden. Returns the slot of the random walk. The same seed gives the same series.
struct DemoSeriesSlots {
    int randomWalk = -1;
    int decay = -1;
    int shown = -1;
    int hidden = -1;
};
DemoSeriesSlots FillDemoGraphs(CGraphWnd& graphs, int walkPoints, std::uint32_t seed = 4410);

// Only the random walk: one sorted graph of `points` points around 60 dB.
int AddRandomWalk(CGraphWnd& graphs, int points, std::uint32_t seed = 4410);

}  // namespace sonara4
