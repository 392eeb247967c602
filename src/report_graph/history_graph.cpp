#include "report_graph/history_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "data/report.h"
#include "graph/graph_wnd.h"
#include "report_graph/report_graph_frame.h"

namespace sonara4 {

namespace {

// Digits of the x readout on a time axis in seconds: enough for a time step of 0.1 s.
constexpr int kSecondsPrecision = 2;

// The x of row r (r from 1): its time in seconds from the first start, or on the samples
// axis its place in the table (row 0, the first start row, gives no point).
double HistoryX(const HistoryLevels& rows, std::size_t r, bool samples)
{
    return samples ? static_cast<double>(r - 1) : rows.TimeAt(r).seconds;
}

// HistoryX for rows read in order, `block` following them (HistoryLevels::TimeAt).
double HistoryX(const HistoryLevels& rows, std::size_t r, bool samples, std::size_t& block)
{
    return samples ? static_cast<double>(r - 1) : rows.TimeAt(r, block).seconds;
}

ReportTimeAxis HistoryTimeAxis(const Report& report, bool samples)
{
    const std::size_t count = report.history.size();
    if (samples) return {"sec", 0, 0.0, count > 1 ? static_cast<double>(count - 1) : 0.0};
    return {"s", kSecondsPrecision, 0.0, count > 1 ? HistoryX(report.history, count - 1, false) : 0.0};
}

XAxisLabels HistoryXLabels(const Report& report, TimeAxis axis)
{
    if (axis == TimeAxis::Samples) return {XLabelKind::Scaled, HistoryLabelFactor(report), 0.0};
    const std::vector<HistoryBlock>& blocks = report.history.Blocks();
    const double origin = blocks.empty() ? std::numeric_limits<double>::quiet_NaN() : blocks.front().clock;
    // Without a readable start date the clock is unknown: the ruler counts the time elapsed.
    if (axis == TimeAxis::Elapsed || !std::isfinite(origin)) return {XLabelKind::Elapsed, 1.0f, 0.0};
    return {XLabelKind::ClockTime, 1.0f, origin};
}

}  // namespace

float HistoryLabelFactor(const Report& report)
{
    const double step = report.header.timeStep;
    if (!(step > 0.0) || step > std::numeric_limits<float>::max()) return 1.0f;
    return static_cast<float>(step);
}

TimeAxis HistoryAxisShown(const Report& report, TimeAxis wanted)
{
    const double step = report.history.StepSeconds();
    return std::isfinite(step) && step > 0.0 ? wanted : TimeAxis::Samples;
}

void BuildHistoryGraph(const Report& report, const ReportGraphOptions& options, CGraphWnd& graphs)
{
    const TimeAxis axis = HistoryAxisShown(report, options.timeAxis);
    const bool samples = axis == TimeAxis::Samples;
    const ReportGraphFrame frame = StartReportGraph(report, options, HistoryTimeAxis(report, samples), std::nullopt, graphs);
    const int data = frame.graphSlots.data;
    const HistoryLevels& rows = report.history;
    // Every level row is one point of the data line, stored in order of x. A row that is no
    // level (a block start, or a line that is not a level) gives no point and cuts the line
    // there, and so does a level that is no number on the axis: the graph shows only levels
    // the instrument measured and never joins the levels on either side of a missing one.
    // On a time axis each level stands at its time, so a pause between blocks is a gap as
    // long as the pause; a block start cuts the line at its block's start, where its first
    // level stands. The first block's start row gives no point and, in time order, nothing
    // lies before it; but when the instrument's clock went back, a later block dated before
    // the first one stands to its left, and the line is cut at the first block's start too,
    // so that the back-dated block's last level is not joined to the first block's first.
    const std::vector<HistoryBlock>& blocks = rows.Blocks();
    const double firstStart = blocks.empty() ? 0.0 : blocks.front().seconds;
    bool levelBeforeFirstStart = false;
    const std::size_t rowCount = rows.size() > 1 ? rows.size() - 1 : 0;
    std::vector<GraphPoint> levels;
    std::vector<double> breaks;
    levels.reserve(rows.LevelCount());
    breaks.reserve(rowCount - std::min(rowCount, rows.LevelCount()));
    std::size_t block = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const double x = HistoryX(rows, r, samples, block);
        const double level = rows.IsLevel(r) ? rows.LevelAt(r) : std::numeric_limits<double>::quiet_NaN();
        if (std::isfinite(level)) {
            levels.push_back({x, level});
            levelBeforeFirstStart = levelBeforeFirstStart || x < firstStart;
        } else {
            breaks.push_back(x);
        }
    }
    // A break before every point draws nothing, yet it is listed with the graph's breaks:
    // it is given only where a level does lie before the first start.
    if (!samples && levelBeforeFirstStart) breaks.push_back(firstStart);
    graphs.AddPoints(data, std::move(levels), true);
    graphs.AddBreaks(data, std::move(breaks), true);
    std::size_t limitBlock = 0;
    AddLimitPoints(frame, rowCount, [&](std::size_t i) { return HistoryX(rows, i + 1, samples, limitBlock); }, graphs);
    // On a time axis the fit reaches the end of the last level's interval, so the last block
    // is shown whole; the samples axis ends at the last row, as the instrument counts.
    graphs.SetPointSpan(samples ? 0.0 : rows.StepSeconds());
    graphs.Fit(FIT_PAGE);
    graphs.SetXAxisLabels(HistoryXLabels(report, axis));
}

}  // namespace sonara4
