// The graph of a Leq history of 10^6 levels: (a) building the graph data alone
// (BuildHistoryGraph into a new model), (b) the same with a 600 x 400 graph window attached
// to the model and painted once (grab), in the same run; the window should add at most half
// of the building time (b / a <= 1.5). (c) Building the graph of a history of 10^6 levels
// each in its own block (a start row before every level, so a break of the data line at
// every level): twice the rows of (a), so building in linear time keeps c / a <= 2. Then the
// two bar chart feeders on 10^6 rows each, against one plain pass over the same rows. Every
// time is the best of several runs, so that a busy machine does not decide the ratio.
//
// The allocator is told to keep the memory it is given back (no trimming, no separate
// mappings for big blocks), so that every build reuses the memory of the build before: the
// times then compare the building itself, not whether glibc's sliding mmap threshold happened
// to give a block of 16 MB (a) or 32 MB (c) fresh pages from the kernel in that round.
//
// An optional argument sets the number of history levels (default 10^6), for a quick run.
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "bench_sessions.h"
#include "bench_timing.h"
#include "data/dump_frame.h"
#include "data/measuring_range.h"
#include "data/report.h"
#include "data/report_parsers.h"
#include "graph/graph_wnd.h"
#include "graph/qt/graph_window.h"
#include "report_graph/chart_feeders.h"
#include "report_graph/history_graph.h"
#include "report_graph/report_graph_frame.h"

namespace {

using namespace sonara4;

constexpr int kRows = 1'000'000;

// Statistics rows rising from below the first 2 dB class to above the last one in steps of
// 0.1 dB (10^6 / 800 rows on each step): most rows fall between the classes and are passed
// over, as a table of the wrong class width would be.
std::vector<StatisticsClass> StatisticsRows(double lowestClass)
{
    std::vector<StatisticsClass> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        const double level = lowestClass - 5.0 + (i * 800 / kRows) * 0.1;
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", level);
        rows.push_back({text, level, (i % 1000) * 0.1});
    }
    return rows;
}

// Bands as the spectrum parser reads them, the third-octave bands over and over.
std::vector<SpectrumBand> SpectrumRows()
{
    static const char* const kBands[] = {"31.5  Hz", "63  Hz", "125  Hz", "250  Hz", "500  Hz",
                                         "1.00  kHz", "2.00  kHz", "4.00  kHz", "8.00  kHz", "16.0  kHz"};
    static const double kHertz[] = {31.5, 63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
    std::vector<SpectrumBand> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) rows.push_back({kBands[i % 10], kHertz[i % 10], 40.0 + (i % 900) * 0.1});
    return rows;
}

// One pass that reads every row's text and numbers, for comparison with the feeders.
template <typename Row>
double PlainPass(const std::vector<Row>& rows)
{
    volatile double sink = 0;
    const double seconds = bench::BestSeconds(5, [&] {
        double sum = 0;
        for (const Row& row : rows) {
            if constexpr (std::is_same_v<Row, StatisticsClass>)
                sum += row.level + row.percent + static_cast<double>(row.levelText.size());
            else
                sum += row.hertz + row.level + static_cast<double>(row.bandText.size());
        }
        sink = sum;
    });
    (void)sink;
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "sonara4-bench-report-graph";
    fs::create_directories(dir);
    const int levels = argc > 1 ? std::max(1, std::atoi(argv[1])) : kRows;
    const std::string path = (dir / "history.sal").string();
    bench::WriteHistorySession(path, levels);
    const std::string blocksPath = (dir / "one-level-blocks.sal").string();
    bench::WriteHistorySession(blocksPath, levels, levels);

    const ParseContext ctx{Revision::New, "SL4420"};
    Report history, oneLevelBlocks;
    const auto levelCount = static_cast<std::size_t>(levels);
    if (!LoadReport(path, 1, kHistoryTable, ctx, history) || history.rows.size() < levelCount ||
        !LoadReport(blocksPath, 1, kHistoryTable, ctx, oneLevelBlocks) ||
        oneLevelBlocks.rows.size() < 2 * levelCount) {
        std::fprintf(stderr, "the generated histories have %zu and %zu rows\n", history.rows.size(),
                     oneLevelBlocks.rows.size());
        return 1;
    }

    // (a), (b) and (c) take turns, so that a change in the machine's load falls on all alike.
    const ReportGraphOptions options;
    std::size_t points = 0, blockPoints = 0;
    QImage picture;
    double build = 1e300, shown = 1e300, manyBlocks = 1e300;
    for (int round = 0; round < 9; ++round) {
        build = std::min(build, bench::BestSeconds(1, [&] {
            CGraphWnd graphs(kReportGraphCapacity);
            BuildHistoryGraph(history, options, graphs);
            points = graphs.GetGraph(0)->GetPointCount();
        }));
        manyBlocks = std::min(manyBlocks, bench::BestSeconds(1, [&] {
            CGraphWnd graphs(kReportGraphCapacity);
            BuildHistoryGraph(oneLevelBlocks, options, graphs);
            blockPoints = graphs.GetGraph(0)->GetPointCount();
        }));
        shown = std::min(shown, bench::BestSeconds(1, [&] {
            CGraphWnd graphs(kReportGraphCapacity);
            BuildHistoryGraph(history, options, graphs);
            GraphWindow window(graphs);
            window.resize(600, 400);
            window.show();
            picture = window.grab().toImage();
        }));
    }
    // The repaint must have drawn the data line, or (b) measured an empty window.
    int blue = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) blue += (picture.pixel(x, y) & 0xffffff) == 0x0000ff ? 1 : 0;
    if (picture.size() != QSize(600, 400) || blue == 0) {
        std::fprintf(stderr, "the graph window's picture is %d x %d with %d blue pixels\n", picture.width(),
                     picture.height(), blue);
        return 1;
    }

    // The feeders read the gain from the header of a real statistics report.
    Report statistics;
    LoadReport(path, 1, kStatisticsTable, ctx, statistics);
    Report spectrum = statistics;
    spectrum.program = 2;
    spectrum.kind = ReportKind::Spectrum;
    statistics.statistics = StatisticsRows(statistics.header.range.lower);
    spectrum.spectrum = SpectrumRows();
    ChartModel chart;
    int unshown = 0;
    const double feedStatistics = bench::BestSeconds(5, [&] {
        unshown = FeedStatisticsChart(statistics, chart).unshownRows;
    });
    const std::size_t statisticsBars = chart.items.size();
    const double feedSpectrum = bench::BestSeconds(5, [&] { FeedSpectrumChart(spectrum, chart); });
    const double passStatistics = PlainPass(statistics.statistics);
    const double passSpectrum = PlainPass(spectrum.spectrum);

    std::printf("history graph: %zu points in the data graph; the window's picture has %d blue pixels\n", points,
                blue);
    std::printf("(a) BuildHistoryGraph alone:                        %.1f ms\n", build * 1e3);
    std::printf("(b) the same + 600 x 400 graph window, one grab():  %.1f ms (window and repaint %.1f ms)\n",
                shown * 1e3, (shown - build) * 1e3);
    std::printf("(c) BuildHistoryGraph, %d one-level blocks (%zu points): %.1f ms\n", levels, blockPoints,
                manyBlocks * 1e3);
    std::printf("FeedStatisticsChart, %d rows: %.1f ms (%.0f ns/row; %zu bars, %d rows unshown), "
                "%.2f x a plain pass over the rows\n",
                kRows, feedStatistics * 1e3, feedStatistics / kRows * 1e9, statisticsBars, unshown,
                feedStatistics / passStatistics);
    std::printf("FeedSpectrumChart, %d rows:   %.1f ms (%.0f ns/row; %zu bars), %.2f x a plain pass over the rows\n",
                kRows, feedSpectrum * 1e3, feedSpectrum / kRows * 1e9, chart.items.size(), feedSpectrum / passSpectrum);
    bench::PrintRatio("graph with window (b) / graph data alone (a)", shown / build, 1.5);
    bench::PrintRatio("one-level blocks (c) / levels in one block (a)", manyBlocks / build, 2.0);
    fs::remove_all(dir);
    return 0;
}
