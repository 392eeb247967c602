// sonara4-cli print: the pages the desktop program prints for one report, as a PDF.
#include <QGuiApplication>
#include <iostream>
#include <memory>

#include "base/user_prompts.h"
#include "cli/cli_args.h"
#include "cli/cli_gui_application.h"
#include "cli/cli_command.h"
#include "cli/cli_report_source.h"
#include "data/comments_store.h"
#include "graph/graph_wnd.h"
#include "print/print_documents.h"
#include "print/report_print_lists.h"
#include "print/qt/graph_page_print.h"
#include "print/qt/pdf_print.h"
#include "report_graph/report_graph_choice.h"
#include "report_graph/report_graph_frame.h"

namespace sonara4::cli {
namespace {

// Prints one report of a session file into a PDF, either as table pages or as a single graph page.
// RunPrint checks its own options first, loads the report, and then either hands over to
// PrintGraph or builds the table documents itself. Both ways share the same PDF options, filled in
// step by step before the split, and both start the GUI application only when there is something
// to draw. A failure puts one message on standard error and gives a non-zero exit code.
const char* const kUsage =
    "Usage: sonara4-cli print FILE --section N [--mode history|statistics] -o OUT.pdf\n"
    "                         [--title TEXT] [--paper a4|a3|letter] [--resolution DPI]\n"
    "                         [--revision new|old] [--force] [--graph]\n"
    "\n"
    "Prints report (section) N of a session file into a PDF with the pages the desktop\n"
    "program's Print command gives in table mode: the table pages with title block, column\n"
    "header line and footer, then the \"Report Summary\" pages with continued page numbers\n"
    "(a single-data report prints its one list).\n"
    "  --section N         section number, from 1\n"
    "  --mode M            Leq history and statistics report: history (default) or statistics\n"
    "  -o, --output OUT    the PDF to write; - writes it to the standard output\n"
    "  --title TEXT        document title (default \"<model> - Report<N>    (<kind>)\")\n"
    "  --paper P           a4 (default), a3 or letter, portrait\n"
    "  --resolution DPI    printer resolution, 72 to 2400 (default 600)\n"
    "  --revision new|old  instrument revision whose layout the file has (default new)\n"
    "  --force             replace OUT when it exists (never FILE itself)\n"
    "  --graph             the graph page instead: the Leq history or reverberation graph\n"
    "                      with its legend, or the statistics or spectrum bar chart, as the\n"
    "                      desktop program prints it in graph mode (limit lines off)\n"
    "No display is needed. OUT is written whole or not at all, and only a regular file is\n"
    "replaced. Exit codes: 0 written, 1 error, 2 usage error.\n";

struct Paper {
    const char* name;
    double widthMm;
    double heightMm;
};
// Portrait sizes in millimetres, width first. The names are compared exactly, so "A4" is refused.
// A size added here also belongs in the usage text and in the error message that lists the names.
constexpr Paper kPapers[] = {{"a4", 210, 297}, {"a3", 297, 420}, {"letter", 215.9, 279.4}};

// The graph page of the report, as the desktop program prints it in graph mode.
int PrintGraph(const ParsedArgs& parsed, LoadedReport& loaded, const std::string& out, const PdfPrintOptions& pdf)
{
    ReportGraphOptions options;
    const ReportGraphStyle style = GraphStyleOf(loaded.report.kind);
    CGraphWnd graphs(kReportGraphCapacity);
    ChartModel chart;
    // The request only points at graphs or chart above, so those locals have to live until the
    // page is printed.
    GraphPageRequest request;
    // The line graph is tried first and the bar chart only when that gives nothing, so at most one
    // of the two pointers is set. With neither set, the report has no graph and the command stops
    // before the GUI application is started.
    if (BuildReportGraph(style, loaded.report, options, graphs)) request.graphs = &graphs;
    else if (FeedReportChart(style, loaded.report, chart)) request.chart = &chart;
    if (!request.graphs && !request.chart) {
        std::cerr << "sonara4-cli print: --graph: report " << loaded.section << " (program " << loaded.report.program
                  << ") has no graph\n";
        return kExitFailure;
    }
    // The graph holds its own points now: the history's numbers are let go before the
    // page is drawn, the step that needs the most memory.
    loaded.report.history = HistoryLevels{};
    // Only the history was emptied above, so the date and time step of the report are still there
    // to copy.
    request.startDate = loaded.report.startDate;
    request.timeStep = loaded.report.timeStep;
    request.channelNames = {"CH1"};
    // The page is the PDF's page: the print-graph size of the desktop program's settings
    // does not apply to a file.
    const std::string title = parsed.Has("--title") ? parsed.Value("--title")
                                                    : DefaultPrintTitle(loaded.report.kind, loaded.model, loaded.section);
    // Held in a local until the function returns, because Qt needs its application object for as
    // long as text is drawn.
    const auto app = StartGuiApplication();
    std::string error;
    if (!PrintGraphPageToPdf(request, title, out, pdf, error)) {
        std::cerr << "sonara4-cli print: " << error << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

int RunPrint(const std::vector<std::string>& args)
{
    std::string error;
    // The output file and --force are read below without being listed in this call, so
    // ParseOutputCommandArgs has to know them itself.
    const auto parsed = ParseOutputCommandArgs(args, {"--title", "--paper", "--resolution"}, {"--graph"}, error);
    if (!parsed) return UsageError("print", error, kUsage);
    const std::string out = parsed->Value("--output");
    if (out.empty()) return UsageError("print", "-o OUT.pdf is required", kUsage);
    PdfPrintOptions options;
    options.output.replaceExisting = parsed->flags.count("--force") > 0;
    if (parsed->Has("--resolution")) {
        const auto dpi = PositiveNumber(parsed->Value("--resolution"));
        // Both ends are allowed: 72 and 2400 pass, 71 and 2401 are usage errors, and so is text
        // that gives no number.
        if (!dpi || *dpi < 72 || *dpi > 2400) return UsageError("print", "--resolution must be 72 to 2400", kUsage);
        options.resolution = *dpi;
    }
    // Without --paper the search runs with "a4" and finds the first entry. A name that matches no
    // entry leaves the pointer null.
    const std::string paperName = parsed->Value("--paper", "a4");
    const Paper* paper = nullptr;
    for (const Paper& p : kPapers)
        if (paperName == p.name) paper = &p;
    if (!paper) return UsageError("print", "--paper must be a4, a3 or letter", kUsage);
    options.pageWidthMm = paper->widthMm;
    options.pageHeightMm = paper->heightMm;

    int code = kExitOk;
    const bool graph = parsed->flags.count("--graph") > 0;
    // When nothing is loaded, the exit code to return is the one left in code, so it is passed on
    // unchanged.
    auto loaded = LoadReportFromArgs("print", *parsed, kUsage, code, !graph);
    if (!loaded) return code;
    // Naming the session file as an input keeps it from being replaced even with --force. This has
    // to be set before the options go to PrintGraph or to the table printing.
    options.output.inputs = {loaded->path};
    // The graph page leaves before the check on the report kind below, since PrintGraph has its
    // own answer for a report it cannot draw.
    if (graph) return PrintGraph(*parsed, *loaded, out, options);
    if (loaded->report.kind == ReportKind::None) {
        std::cerr << "sonara4-cli print: report " << loaded->section << " (program " << loaded->report.program
                  << ") is not printed for this revision\n";
        return kExitFailure;
    }
    QuietPrompts quiet;
    std::string channelDescription;
    const std::string comments = GetFileComments(loaded->path, channelDescription, quiet);
    // The presence of --title decides, not its text, so a title given as empty does not bring the
    // default back.
    const std::string title = parsed->Has("--title") ? parsed->Value("--title")
                                                     : DefaultPrintTitle(loaded->report.kind, loaded->model, loaded->section);
    const auto documents = TablePrintDocuments(loaded->report, loaded->report.kind, comments, title);

    const auto app = StartGuiApplication();
    if (!PrintListDocumentsToPdf(documents, out, options, CurrentPrintTime(), error)) {
        std::cerr << "sonara4-cli print: " << error << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

const CommandRegistration kRegistration({"print", "print one report's pages into a PDF", kUsage, RunPrint});

}  // namespace
}  // namespace sonara4::cli
