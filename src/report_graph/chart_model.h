#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "graph/graph_props.h"

namespace sonara4 {

// int() of the chart's formulas: toward zero, held inside the int range (NaN gives 0), so an
// absurd range or value draws far off the picture instead of overflowing.
inline int TruncateToInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kLimit = 1.0e9;
    return static_cast<int>(value < -kLimit ? -kLimit : (value > kLimit ? kLimit : value));
}

// One bar of the bar chart: the label under it, its value in the units of the value axis,
// its colour and an icon index (-1: none). A spectrum band at or below the measuring range's
// floor is drawn at the floor and marked under range; `tableValue` keeps the level the table
// shows, for the readout (NaN when the feeder gave none: the readout then names `value`).
struct ChartItem {
    std::string label;
    float value = 0.0f;
    GraphColor color{0, 0, 255};
    int image = -1;
    bool underRange = false;
    double tableValue = std::nan("");
};

// The data of the bar chart (a statistics table as 2 dB level classes, or a frequency
// spectrum as one bar per band): the bars, the value range and how the axis is labelled.
// The chart widget paints it on the screen, into a clipboard picture and on a printer page;
// the feeders (chart_feeders.h) fill it from a report.
struct ChartModel {
    std::vector<ChartItem> items;
    float min = 0.0f;
    float max = 100.0f;
    int divisions = 4;
    std::string unit;      // "Hz" (spectrum) or "dB" (statistics): label formats and spacing
    bool percent = true;   // value labels end with "%"
    int barPitch = 10;     // pixels between bars; also the height kept for bar labels
    int leftMargin = 60;   // width of the value-label column, pixels
    int gridMode = 2;      // 0: no grid; otherwise grid drawn before the bars
    int copyScale = 3;     // pixels per value unit of the clipboard picture (3 or 6)
    int printMargin = 60;
    int printBarOffset = 6;
    int printLabelOffset = 100;
    int unshownRows = 0;   // report rows without a bar; the feeders give every row one, so 0
    bool barPerRow = false;  // one bar per table row (rows off the level classes): label each bar

    // Stores the range and division count; false (division count kept) when max <= min.
    bool SetRange(float newMin, float newMax, int newDivisions)
    {
        if (!(newMax > newMin)) {
            return false;
        }
        min = newMin;
        max = newMax;
        divisions = newDivisions;
        return true;
    }
    void AddItem(const std::string& label, float value, GraphColor color, int image)
    {
        items.push_back(ChartItem{label, value, color, image});
    }
    // Deletes every bar, and what the feeder noted about them.
    void RemoveAllItems()
    {
        items.clear();
        unshownRows = 0;
        barPerRow = false;
    }
    bool AnyUnderRange() const
    {
        for (const ChartItem& item : items)
            if (item.underRange) return true;
        return false;
    }
    // A bar value limited to the value range (NaN as min), so a bar never leaves the axis.
    float ClampToRange(float value) const
    {
        if (std::isnan(value) || value < min) {
            return min;
        }
        return value > max ? max : value;
    }
};

}  // namespace sonara4
