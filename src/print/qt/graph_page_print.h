#pragma once

#include <string>
#include <vector>

#include "print/print_graph_size.h"

class QPainter;
class QPrinter;

namespace sonara4 {

class CGraphWnd;
struct ChartModel;

// What the Print command puts on the page in graph mode: the line graph or the bar chart
// shown, the report's start date and time step, the channel names of the legend and the
// print-graph size setting.
struct GraphPageRequest {
    const CGraphWnd* graphs = nullptr;      // line graph shown (history, reverberation), or
    const ChartModel* chart = nullptr;      // bar chart shown (statistics, spectrum)
    std::string startDate, timeStep;        // of the report shown
    std::vector<std::string> channelNames;  // legend entries ("CH1: <name>")
    PrintGraphSize size;                    // the print-graph size setting
};

// The printer side of the page: its printable area in device pixels (origin at the area's
// top left) and the orientation chosen in the print dialog.
struct GraphPrinterPage {
    int areaWidth = 0;
    int areaLength = 0;
    bool landscape = false;
};

// The printer's printable area and orientation.
GraphPrinterPage PrinterPageOf(QPrinter& printer);

// Draws the graph page (title, "Start Date" and "Step" line, graph and legend) or, for a bar
// chart, the chart page on an active painter, in device units. The page extent is the
// printer's area or the custom size of the setting. False when there is nothing to draw:
// neither graph nor chart, or a page without extent.
bool PaintReportGraphPage(QPainter& painter, const GraphPrinterPage& page, const std::string& title,
                          const GraphPageRequest& request);
bool PaintReportGraphPage(QPainter& painter, QPrinter& printer, const std::string& title,
                          const GraphPageRequest& request);

}  // namespace sonara4
