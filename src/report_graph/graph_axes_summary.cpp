#include <algorithm>

#include "graph/graph_wnd.h"
#include "graph/linear_scale.h"
#include "report_graph/axes_summary.h"

namespace sonara4 {

namespace {

constexpr char kLabelSample[] = "9.99 ";

// A tick's label as the layout placed it, if it did: the same text at the place the ruler
// puts the label of a tick at that pixel.
std::optional<std::string> DrawnLabel(const RulerDrawing& drawing, const std::string& text, int x, int y)
{
    const auto found = std::find_if(drawing.labels.begin(), drawing.labels.end(), [&](const RulerText& label) {
        return label.text == text && label.x == x && label.y == y;
    });
    return found == drawing.labels.end() ? std::nullopt : std::optional<std::string>(text);
}

std::optional<std::string> CaptionOf(const RulerDrawing& drawing)
{
    return drawing.hasCaption ? std::optional<std::string>(drawing.caption.text) : std::nullopt;
}

// One ruler's axis. Its ticks are those of the scale along the ruler's axis line (from the
// end of the other ruler to the last pixel) for as many labels as fit along it, which is
// what the layout draws; a tick's label is in the drawing when the layout found room for it.
AxisSummary RulerAxis(const RulerGeometry& g, bool horizontal, const TextWidthFn& textWidth)
{
    const RulerDrawing drawing = horizontal ? LayoutHorizontalRuler(g, textWidth) : LayoutVerticalRuler(g, textWidth);
    AxisSummary axis{g.rangeFrom, g.rangeTo, CaptionOf(drawing), {}};
    if (!axis.caption) return axis;
    const int R = g.right - 1, B = g.bottom - 1;
    const LinearScale scale = horizontal ? LinearScale(g.left + g.thickness, R, g.rangeFrom, g.rangeTo)
                                         : LinearScale(B, g.top + g.thickness, g.rangeFrom, g.rangeTo);
    const int length = horizontal ? R - g.left : B - g.top;
    const TickSet ticks = scale.MakeTicks(CountLabels(length, g.thickness, textWidth(kLabelSample)));
    const int textTop = B - static_cast<int>(1.1 * g.charHeight);
    for (const double v : ticks.values) {
        const int at = scale.ToPixelInt(v);
        const std::string text = horizontal ? HorizontalLabelText(v, ticks.exponent, g.labelFactor) : VerticalLabelText(v);
        const int halfWidth = textWidth(text) / 2;
        axis.ticks.push_back({v, horizontal ? DrawnLabel(drawing, text, at - halfWidth, textTop)
                                            : DrawnLabel(drawing, text, R - g.charHeight, at + halfWidth)});
    }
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
    horizontal.labelFactor = graphs.GetLabelFactor();
    const RulerGeometry vertical = RulerGeometryAt(0, 0, metrics.thickness, height, ranges.yFrom, ranges.yTo,
                                                   graphs.GetAxisFormat(0).m_strUnit, metrics, metrics.fontHeight);
    return {RulerAxis(horizontal, true, textWidth), RulerAxis(vertical, false, textWidth)};
}

}  // namespace sonara4
