// Parsing a Leq history of 1,000,000 levels into table rows, against `wc -l` on the same
// bytes, measured in the same run.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_sessions.h"
#include "data/dump_frame.h"
#include "sim/dump_generator.h"

int main()
{
    using namespace sonara4;
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "sonara4-bench-history";
    fs::create_directories(dir);
    const std::string path = (dir / "history.sal").string();

    constexpr int kLevels = 1'000'000;
    bench::WriteHistorySession(path, kLevels);

    const ParseContext ctx{Revision::New, "SL4420"};
    std::size_t rows = 0;
    const double parse = bench::BestSeconds(5, [&] {
        Report r;
        LoadReport(path, 1, kHistoryTable, ctx, r);
        rows = r.rows.size();
    });
    // The main window keeps one report whose rows are emptied and refilled at every load.
    Report kept;
    const double reparse = bench::BestSeconds(5, [&] { LoadReport(path, 1, kHistoryTable, ctx, kept); });

    // For reference: only reading the lines, as every parser does before its own work.
    std::size_t lines = 0;
    const double read = bench::BestSeconds(5, [&] {
        TextLineReader file(path);
        std::string line;
        for (lines = 0; file.ReadLine(line);) ++lines;
    });
    const std::string wc = "wc -l < '" + path + "' > /dev/null";
    int status = 0;
    const double count = bench::BestSeconds(5, [&] { status |= std::system(wc.c_str()); });
    if (status != 0) {
        std::fprintf(stderr, "wc -l failed\n");
        return 1;
    }
    std::printf("parse again into the kept report: %.1f ms\n", reparse * 1e3);
    bench::PrintRatio("parse again / wc -l", reparse / count, 5.0);
    std::printf("parse into %zu rows: %.1f ms; reading the %zu lines alone: %.1f ms; wc -l: %.1f ms\n", rows,
                parse * 1e3, lines, read * 1e3, count * 1e3);
    // For reference only: a report made anew each time also pays for the first touch of
    // its row storage (page faults on tens of megabytes); the program keeps its report.
    std::printf("parse into a new report / wc -l: %.2f (reference)\n", parse / count);
    fs::remove_all(dir);
    return 0;
}
