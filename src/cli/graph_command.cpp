// sonara4-cli graph: the graph or bar chart that graph mode shows for one report.
#include <iostream>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "base/atomic_file_replacement.h"
#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_report_source.h"
#include "cli/graph_output.h"
#include "data/time_axis.h"
#include "report_graph/report_graph_frame.h"

namespace sonara4::cli {

// The list is created on the first call, so a renderer can be registered while other files are
// still initialising their statics, whatever their order. It is returned by reference: callers add
// to and read the same list.
std::vector<GraphRenderer>& GraphRenderers()
{
    static std::vector<GraphRenderer> renderers;
    return renderers;
}

namespace {

const char* const kUsage =
    "Usage: sonara4-cli graph FILE --section N [--mode history|statistics] [--revision new|old]\n"
    "                         [--limits LOWER,UPPER] [--axis clock|elapsed|samples] [--size WxH]\n"
    "                         [--json] [--png OUT.png [--force]]\n"
    "\n"
    "Builds what the desktop program's graph mode shows for report (section) N: the line\n"
    "graph of a Leq history or reverberation decay, the bar chart of a Leq statistics table\n"
    "or a frequency spectrum.\n"
    "  --section N         section number, from 1\n"
    "  --mode M            Leq history and statistics report: history (default) or statistics\n"
    "  --revision new|old  instrument revision of the file (default new): measuring range and\n"
    "                      reverberation program (4 new, 3 old)\n"
    "  --limits LOW,UP     draw the limit lines of channel 1; either part may be empty (no\n"
    "                      line), a text that is no number lies at 0 dB\n"
    "  --axis A            x axis of a Leq history or reverberation decay (default clock):\n"
    "                        clock    x in seconds from the report's first start, each level\n"
    "                                 at its time and a pause as long as it lasted; ticks at\n"
    "                                 round clock times labelled hh:mm:ss (a decay: x in ms)\n"
    "                        elapsed  the same x, ticks labelled in s, min or h\n"
    "                        samples  x counts the table's rows (row - 1 for a history), the\n"
    "                                 labels in the time step (1.25 ms a row for a decay)\n"
    "                      The caption names the unit; labels carry no power of ten except\n"
    "                      on the samples axis.\n"
    "  --size WxH          size of the graph window in pixels at 96 dpi (default 600x400,\n"
    "                      each side 1 to 10000): which ruler labels fit, size of the picture\n"
    "  --json              one JSON object on stdout:\n"
    "                        kind \"graph\" or \"chart\", x_range, y_range (after the fit),\n"
    "                        x_caption, y_caption (null when not drawn), x_ticks and y_ticks\n"
    "                        ({value, label}, label null when not drawn), graphs ({slot,\n"
    "                        title, color, visible, points, breaks}), bars ({label, value as\n"
    "                        drawn, table_value (null when none), under_range}) and\n"
    "                        unshown_rows (table rows the chart has no bar for: always 0,\n"
    "                        every row has one).\n"
    "                      points are the table's levels only; breaks are the x where the\n"
    "                      line is cut (a block start, a line that is not a level).\n"
    "                      A chart's x axis counts bars (bar k at k, range 0 to the bar count).\n"
    "                      Ruler labels are placed with a Times-like font's widths.\n"
    "  --png OUT.png       the picture of the graph window (rulers and plot) or of the bar\n"
    "                      chart as the screen shows it, white, of the --size; - writes it to\n"
    "                      the standard output. Needs no display. OUT.png is written whole or\n"
    "                      not at all, and only a regular file is replaced.\n"
    "  --force             replace OUT.png when it exists (never FILE itself)\n"
    "At least one of --json and --png is required; both may be given (not with --png -).\n"
    "Exit codes: 0 done, 1 error (file, section, a report without a graph, OUT.png not\n"
    "written), 2 usage error.\n";

// Repeated as plain text in the usage and in the --size error, which have to change with it.
constexpr int kMaxSide = 10000;

// The bound is inclusive: 10000 is accepted, 10001 gives nullopt. A text that PositiveNumber
// refuses stays nullopt, since value is tested before it is read.
std::optional<int> Side(const std::string& text)
{
    const auto value = PositiveNumber(text);
    return value && *value <= kMaxSide ? value : std::nullopt;
}

// "WxH" with both sides from 1 to kMaxSide.
std::optional<std::pair<int, int>> ParseSize(const std::string& text)
{
    // Splits at the first x: "800x600" gives 800 and 600. A missing x fails here, a missing side
    // in Side.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto width = Side(text.substr(0, x));
    const auto height = Side(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return std::pair{*width, *height};
}

// "LOWER,UPPER": the limit lines on, with the two texts as the Limits dialog keeps them.
bool ParseLimits(const std::string& text, ReportGraphOptions& options)
{
    // Exactly one comma is allowed: "40,70" gives the texts 40 and 70, ",70" leaves the lower one
    // empty, and "1,2,3" is refused. The options are touched only after this test, so a refused
    // text leaves the limit lines off. The parts stay text here; nothing checks that they are
    // numbers.
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) return false;
    options.limitsShown = true;
    options.lowerLimit = text.substr(0, comma);
    options.upperLimit = text.substr(comma + 1);
    return true;
}

// The registered output options in alphabetical order, e.g. "--json or --png".
std::string OutputOptionList()
{
    // The set does the sorting, so the message does not depend on the order in which the renderers
    // were registered.
    std::set<std::string> names;
    for (const GraphRenderer& r : GraphRenderers()) names.insert(r.option);
    std::string list;
    // The separator goes in front of each name but the first: "" becomes "--json", then "--json or
    // --png".
    for (const std::string& name : names) list += (list.empty() ? "" : " or ") + name;
    return list;
}

// Collects the options, builds one GraphSubject from the report and passes it to each requested
// renderer. All usage checks of its own come before the report is loaded, so a mistyped size or
// axis costs no file reading.
int RunGraph(const std::vector<std::string>& args)
{
    std::set<std::string> valueOptions{"--section", "--mode", "--revision", "--limits", "--axis", "--size"};
    std::set<std::string> flagOptions{"--force"};
    // Each renderer brings its own option, filed by whether it takes a value. A new output
    // therefore needs no change here, except where it competes for the standard output.
    for (const GraphRenderer& r : GraphRenderers()) (r.takesValue ? valueOptions : flagOptions).insert(r.option);
    std::string error;
    const auto parsed = ParseArgs(args, valueOptions, flagOptions, error);
    if (!parsed) return UsageError("graph", error, kUsage);

    // Holds pointers into the registered list, so nothing may be registered while a command runs:
    // a growing vector could move its elements.
    std::vector<const GraphRenderer*> outputs;
    for (const GraphRenderer& r : GraphRenderers())
        if (parsed->Has(r.option)) outputs.push_back(&r);
    if (outputs.empty())
        return UsageError("graph", "an output option (" + OutputOptionList() + ") is required", kUsage);
    // Two outputs on one stream would leave neither readable. With a file name for --png, both may
    // be given.
    if (parsed->Has("--json") && parsed->Value("--png") == kStandardOutputName)
        return UsageError("graph", "--json and --png - would both write to the standard output", kUsage);

    GraphSubject subject;
    // Without --size the width and height that GraphSubject starts with are kept.
    if (parsed->Has("--size")) {
        const auto size = ParseSize(parsed->Value("--size"));
        if (!size) return UsageError("graph", "--size must be WxH, each from 1 to 10000", kUsage);
        std::tie(subject.width, subject.height) = *size;
    }
    ReportGraphOptions options;
    if (parsed->Has("--limits") && !ParseLimits(parsed->Value("--limits"), options))
        return UsageError("graph", "--limits must be LOWER,UPPER (either may be empty)", kUsage);
    if (parsed->Has("--axis")) {
        const auto axis = ParseTimeAxis(parsed->Value("--axis"));
        if (!axis) return UsageError("graph", "--axis must be clock, elapsed or samples", kUsage);
        options.timeAxis = *axis;
    }

    int exitCode = kExitOk;
    // The false asks for no table texts, because the graph is drawn from the numbers and shows no
    // table.
    auto loaded = LoadReportFromArgs("graph", *parsed, kUsage, exitCode, false);
    if (!loaded) return exitCode;
    subject.style = GraphStyleOf(loaded->report.kind);

    // Both live in this function because subject only points to them; they have to outlast the
    // rendering loop below.
    CGraphWnd graphs(kReportGraphCapacity);
    ChartModel chart;
    // A line graph is tried first and a chart only when that fails, so at most one of
    // subject.graphs and subject.chart is set here. A report that fits neither ends the command
    // before any output is written.
    if (BuildReportGraph(subject.style, loaded->report, options, graphs)) {
        subject.graphs = &graphs;
    } else if (const auto feed = FeedReportChart(subject.style, loaded->report, chart)) {
        subject.chart = &chart;
        subject.feed = *feed;
    } else {
        std::cerr << "sonara4-cli graph: section " << loaded->section
                  << " is no Leq history, statistics, spectrum or reverberation report (program "
                  << loaded->report.program << ")\n";
        return kExitFailure;
    }
    // The graph holds its own points now: the history's numbers are let go before it is drawn.
    loaded->report.history = HistoryLevels{};
    // Renderers run in the order of registration, not of the command line. The first failure ends
    // the loop with its code; outputs finished before it are kept.
    for (const GraphRenderer* output : outputs) {
        // The target carries the value given to the option, the --force flag and the path of the
        // session file, which lets a renderer that writes a file tell the input from its own
        // output.
        const GraphOutputTarget target{parsed->Value(output->option), parsed->Has("--force"), loaded->path};
        if (const int code = output->render(subject, target); code != kExitOk) return code;
    }
    return kExitOk;
}

// Must stay below kUsage and RunGraph, which it refers to. Its construction at start-up is what
// ties the name "graph" to RunGraph; nothing else in this file calls that function.
const CommandRegistration kRegistration({"graph", "the graph or bar chart of one report", kUsage, RunGraph});

}  // namespace
}  // namespace sonara4::cli
