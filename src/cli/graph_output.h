#pragma once

#include <functional>
#include <string>
#include <vector>

#include "graph/graph_wnd.h"
#include "report_graph/chart_feeders.h"
#include "report_graph/chart_model.h"
#include "report_graph/report_graph_choice.h"

namespace sonara4::cli {

// What "sonara4-cli graph" made of a report: a line graph model or a bar chart model, and the
// size of the window that shows it.
struct GraphSubject {
    ReportGraphStyle style = ReportGraphStyle::None;
    const CGraphWnd* graphs = nullptr;  // line graphs (history, reverberation)
    const ChartModel* chart = nullptr;  // bar charts (statistics, spectrum)
    ChartFeedResult feed;               // what the chart's feeder could not show
    int width = 600;                    // the graph window or chart, in pixels
    int height = 400;
    double dpi = 96.0;
};

// Where an output option sends its result: the option's value (a file name, "-" for the
// standard output), whether an existing file may be replaced (--force), and the session
// file the graph comes from (never replaced).
struct GraphOutputTarget {
    std::string value;
    bool replaceExisting = false;
    std::string sessionPath;
};

// One way of putting a GraphSubject out, chosen by its option on the command line ("--json").
// Each lives in its own file and registers itself, so that another output (a picture, say)
// is added without touching the command.
struct GraphRenderer {
    std::string option;      // "--json"
    bool takesValue = false; // the option is followed by a value (a file name, say)
    // Writes the subject to the target. Returns an ExitCode.
    std::function<int(const GraphSubject& subject, const GraphOutputTarget& target)> render;
};

std::vector<GraphRenderer>& GraphRenderers();

struct GraphRendererRegistration {
    explicit GraphRendererRegistration(GraphRenderer renderer) { GraphRenderers().push_back(std::move(renderer)); }
};

}  // namespace sonara4::cli
