#include "graph/graph_wnd.h"
#include "report_graph/axes_summary.h"

namespace sonara4 {

namespace {

// One ruler's axis: the ticks the ruler's layout draws, each with the label it found room for.
AxisSummary RulerAxis(const RulerGeometry& g, bool horizontal, const TextWidthFn& textWidth)
{
    const TextExtentFn measure = ExtentsOfWidths(textWidth, g.charHeight);
    const RulerDrawing drawing = horizontal ? LayoutHorizontalRuler(g, measure) : LayoutVerticalRuler(g, measure);
    AxisSummary axis{g.rangeFrom, g.rangeTo, std::nullopt, {}};
    if (!drawing.hasCaption) return axis;
    axis.caption = drawing.caption.text;
    for (const RulerTick& tick : drawing.ticks)
        axis.ticks.push_back({tick.value, tick.label.empty() ? std::nullopt : std::optional<std::string>(tick.label)});
    return axis;
}

}  // namespace

AxesSummary DescribeGraphAxes(const CGraphWnd& graphs, int width, int height, double dpi, const TextWidthFn& textWidth)
{
    const RulerMetrics metrics(dpi);
    const AxisRanges& ranges = graphs.Ranges();
    // The rulers as the window places them: the horizontal one across the top, the vertical
    // one down the left edge.
    RulerGeometry horizontal = RulerGeometryAt(0, 0, width, metrics.thickness, ranges.xFrom, ranges.xTo,
                                               graphs.GetAxisFormat(1).m_strUnit, metrics, metrics.fontHeight);
    horizontal.xLabels = graphs.GetXAxisLabels();
    const RulerGeometry vertical = RulerGeometryAt(0, 0, metrics.thickness, height, ranges.yFrom, ranges.yTo,
                                                   graphs.GetAxisFormat(0).m_strUnit, metrics, metrics.fontHeight);
    return {RulerAxis(horizontal, true, textWidth), RulerAxis(vertical, false, textWidth)};
}

}  // namespace sonara4
