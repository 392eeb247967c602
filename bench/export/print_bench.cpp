// Printing a Leq history of 10^6 rows to PDF: time per row at two sizes (it should grow
// linearly, so the ratio stays near 1), and the longest gap between two progress calls,
// in which a window printing it could not repaint.
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "bench_timing.h"
#include "print/print_documents.h"
#include "print/qt/pdf_print.h"

namespace {

using namespace sonara4;

// Builds the report directly in memory, so no session file has to be read. The table gets one
// start row and then the given number of level rows.
Report History(int values)
{
    Report report;
    report.program = 1;
    report.headerRows = {{kReportImage, {"LEQ HISTORY"}}, {}, {kValueRowImage, {"2024/05/12  10:30:00", "20", "3", "1 s", "85 dB"}}};
    report.tableColumns = {{"Value", 300}};
    report.rows.reserve(static_cast<std::size_t>(values) + 1);
    report.rows.push_back("Start Date-Time :2024/05/12  10:30:00");
    // Row 57 becomes "47.7 dB"; the texts repeat every 50 rows and run from 40.0 to 89.9, so rows
    // have equal length at both sizes.
    for (int i = 0; i < values; ++i) report.rows.push_back(std::to_string(40 + i % 50) + "." + std::to_string(i % 10) + " dB");
    return report;
}

struct Run {
    double seconds = 0;
    double longestGapMs = 0;
    int pages = 0;
};

// The clock starts after the report and its documents exist, so only the PDF writing is timed.
Run PrintHistory(int values, const std::string& path)
{
    const Report report = History(values);
    const auto documents = TablePrintDocuments(report, ReportKind::LeqHistory, "", "SL4420 - Report1    (Leq History)");
    Run run;
    auto last = std::chrono::steady_clock::now();
    const auto start = last;
    std::string error;
    PdfPrintOptions options;
    // Both runs in main write to the same path, so the second has to replace the first one's file.
    options.output.replaceExisting = true;
    // The first gap counts from before the call and so includes the work ahead of the first
    // progress call. Time after the last call is in seconds but not in longestGapMs.
    PrintListDocumentsToPdf(documents, path, options, {2024, 5, 12, 10, 30, 0}, error, [&](int printed, int) {
        const auto now = std::chrono::steady_clock::now();
        run.longestGapMs = std::max(run.longestGapMs, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        run.pages = printed;
        return true;
    });
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    return run;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform when constructed; a
    // platform already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "sonara4-bench-print";
    fs::create_directories(dir);
    const std::string pdf = (dir / "history.pdf").string();

    const int small = 250'000, large = 1'000'000;
    const Run a = PrintHistory(small, pdf);
    const Run b = PrintHistory(large, pdf);
    const double perRowSmall = a.seconds / small, perRowLarge = b.seconds / large;
    std::printf("%d rows: %.2f s, %d pages, %.2f us/row; longest gap between progress calls %.1f ms\n", small, a.seconds,
                a.pages, perRowSmall * 1e6, a.longestGapMs);
    std::printf("%d rows: %.2f s, %d pages, %.2f us/row; longest gap between progress calls %.1f ms\n", large, b.seconds,
                b.pages, perRowLarge * 1e6, b.longestGapMs);
    // Linear growth gives 1. If time grew with the square of the rows, four times the rows would
    // take 16 times as long and the ratio would be 4, far over the goal of 1.3.
    bench::PrintRatio("time per row 10^6 / 2.5 x 10^5", perRowLarge / perRowSmall, 1.3);
    fs::remove_all(dir);
    return 0;
}
