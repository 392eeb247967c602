#include "report_graph/reverb_graph.h"

#include <vector>

#include "data/report.h"
#include "graph/graph_wnd.h"
#include "report_graph/report_graph_frame.h"

namespace sonara4 {

namespace {

// Digits of the x readout in ms: the decay's rows are 1.25 ms apart.
constexpr int kMillisecondsPrecision = 2;

}  // namespace

void BuildReverbGraph(const Report& report, const ReportGraphOptions& options, CGraphWnd& graphs)
{
    // On a time axis a row stands at its time in ms; on the samples axis at its row number,
    // with labels counting 1.25 ms a row.
    const bool samples = options.timeAxis == TimeAxis::Samples;
    const std::vector<DecayLevel>& decay = report.decay;
    auto xOf = [&](std::size_t r) { return samples ? static_cast<double>(r) : decay[r].milliseconds; };
    const double lastX = decay.empty() ? 0.0 : xOf(decay.size() - 1);
    const ReportTimeAxis axis = samples ? ReportTimeAxis{"msec", 0, 0.0, report.rows.size() > 1 ? report.rows.size() - 1.0 : 0.0}
                                        : ReportTimeAxis{"ms", kMillisecondsPrecision, 0.0, lastX};
    // The view while the points arrive, from the gain up to 10 dB above the overflow level;
    // the fit at the end replaces it.
    const MeasuringRange range = report.header.range;
    const double gain = report.header.gain;
    const double initialTo = samples ? static_cast<double>(decay.size()) : lastX;
    const AxisRanges initial{0.0, initialTo, gain, range.upper + 10.0};
    const ReportGraphFrame frame = StartReportGraph(report, options, axis, initial, graphs);
    std::vector<GraphPoint> levels;
    levels.reserve(decay.size());
    for (std::size_t r = 0; r < decay.size(); ++r) levels.push_back({xOf(r), decay[r].level});
    graphs.AddPoints(frame.graphSlots.data, std::move(levels), true);
    AddLimitPoints(frame, decay.size(), xOf, graphs);
    graphs.Fit(FIT_PAGE);
    if (samples)
        graphs.SetLabelFactor(kReverbLabelFactor);
    else
        graphs.SetXAxisLabels({XLabelKind::Number, 1.0f, 0.0});
}

}  // namespace sonara4
