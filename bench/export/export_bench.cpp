// Export of 100 000 Leq history rows to .xlsx against libxlsxwriter alone writing the same
// cells, in the same run; and the export's peak memory as the rows grow (constant-memory
// mode: it should stay flat).
#include <sys/wait.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "data/dump_frame.h"
#include "export/export_file.h"

namespace {

using namespace sonara4;

// A Leq history of `values` levels in blocks of 3600, read from a session file written
// for it as the program reads any.
Report HistoryReport(int values, const std::filesystem::path& dir)
{
    const std::string path = (dir / "history.sal").string();
    {
        std::ofstream out(path, std::ios::binary);
        const auto line = [&out](const std::string& text) { out << text << "\r\r\n"; };
        line("***** Arvicon Instrument : SL4420 ****");
        for (const char* header : {"ARVICON SL4420  FW 2.04  MEMORY DUMP", "", "Section: 1",
                                   "Program: 1  Leq HISTORY AND STATISTICS", "12 MAY 24 @ 10:00:00", "GAIN 20",
                                   "MEMORY UNIT 3", "Time Step = 1 s   Noise Event Thr = 90 dB", ""})
            line(header);
        for (int i = 0; i < values; ++i) {
            if (i % 3600 == 0) line("12 MAY 24 @ " + std::to_string(10 + i / 3600 % 10) + ":00:00");
            line("   " + std::to_string(40 + i % 50) + "." + std::to_string(i % 10));
        }
    }
    Report report;
    ParseContext ctx;
    ctx.model = "SL4420";
    LoadReport(path, 1, kHistoryTable, ctx, report);
    std::filesystem::remove(path);
    return report;
}

// The same cells written straight with libxlsxwriter: column A date-times, column B numbers.
void WriteAlone(const std::vector<ExportRow>& cells, const std::string& path)
{
    // As the export does: row data in temporary files beside the workbook, a new file.
    std::string folder = std::filesystem::path(path).parent_path().string();
    std::filesystem::remove(path);
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = folder.data();
    lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* dateTime = workbook_add_format(book);
    format_set_num_format(dateTime, "yyyy/mm/dd hh:mm:ss");
    lxw_row_t r = 0;
    for (const ExportRow& c : cells) {
        worksheet_write_number(sheet, r, 0, c.clock / 86400.0 + 25569.0, dateTime);
        worksheet_write_number(sheet, r, 1, c.b, nullptr);
        ++r;
    }
    workbook_close(book);
}

long StatusKb(const char* key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::string(key).size()));
    return -1;
}

// Extra peak memory (kB) of exporting `values` rows, measured in a child process: the
// peak is reset after the table rows exist, so only the export itself is counted.
long ExportPeakKb(int values, const std::string& path)
{
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        const Report report = HistoryReport(values, std::filesystem::path(path).parent_path());
        const long before = StatusKb("VmRSS:");
        std::ofstream("/proc/self/clear_refs") << "5";
        std::string error;
        WriteExportFile({&report, WholeExportRange(report)}, path, true, error);
        const long peak = StatusKb("VmHWM:");
        std::printf("  %7d rows: peak during export %ld kB above the %ld kB before it\n", values, peak - before, before);
        std::fflush(stdout);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return 0;
}

}  // namespace

int main()
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "sonara4-bench-export";
    fs::create_directories(dir);
    const std::string ours = (dir / "ours.xlsx").string();
    const std::string alone = (dir / "alone.xlsx").string();

    constexpr int kRows = 100'000;
    const Report report = HistoryReport(kRows, dir);
    const ReportRows& rows = report.rows;
    const ExportSource source{&report, WholeExportRange(report)};
    std::vector<ExportRow> cells;
    source.ForEach([&cells](const ExportRow& r) {
        cells.push_back(r);
        return true;
    });

    std::string error;
    bool ok = true;
    // Alternated, so that both see the same load of the machine; the best of each counts.
    double exportSeconds = 1e300, aloneSeconds = 1e300;
    for (int i = 0; i < 7; ++i) {
        exportSeconds = std::min(exportSeconds, bench::BestSeconds(1, [&] { ok = WriteExportFile(source, ours, true, error) && ok; }));
        aloneSeconds = std::min(aloneSeconds, bench::BestSeconds(1, [&] { WriteAlone(cells, alone); }));
    }
    if (!ok) {
        std::fprintf(stderr, "export failed: %s\n", error.c_str());
        return 1;
    }
    std::printf("export of %zu rows (%d table rows) to .xlsx: %.1f ms; libxlsxwriter alone, same cells: %.1f ms\n",
                cells.size(), static_cast<int>(rows.size()), exportSeconds * 1e3, aloneSeconds * 1e3);
    bench::PrintRatio("export / libxlsxwriter alone", exportSeconds / aloneSeconds, 1.5);

    std::printf("memory of the export as the rows grow (constant-memory mode):\n");
    for (int values : {25'000, 100'000, 400'000}) ExportPeakKb(values, (dir / "mem.xlsx").string());
    fs::remove_all(dir);
    return 0;
}
