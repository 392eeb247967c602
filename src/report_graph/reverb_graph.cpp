#include "report_graph/reverb_graph.h"

#include "data/report.h"
#include "graph/graph_wnd.h"
#include "report_graph/report_graph_frame.h"

namespace sonara4 {

void BuildReverbGraph(const Report& report, const ReportGraphOptions& options, CGraphWnd& graphs)
{
    // The view while the points arrive, from the gain up to 10 dB above the overflow level;
    // the fit at the end replaces it.
    const MeasuringRange range = report.header.range;
    const double gain = report.header.gain;
    const AxisRanges initial{0.0, static_cast<double>(report.decay.size()), gain, range.upper + 10.0};
    const ReportGraphFrame frame = StartReportGraph(report, options, "msec", initial, graphs);
    for (std::size_t r = 0; r < report.decay.size(); ++r) {
        const double x = static_cast<double>(r);
        graphs.AddPoint(frame.graphSlots.data, x, report.decay[r].level, true, -1);
        AddLimitPoints(frame, x, graphs);
    }
    graphs.Fit(FIT_PAGE);
    graphs.SetLabelFactor(kReverbLabelFactor);
}

}  // namespace sonara4
