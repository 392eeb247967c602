// The session report of a session holding one Leq history of 10^6 levels, without its full
// tables: the wall time from the session file to the PDF, its pages, and the longest gap
// between two progress calls (in which a window making it could not repaint or cancel).
#include "bench_sessions.h"
#include "bench_timing.h"
#include "print/pdf_file_check.h"
#include "print/qt/pdf_print.h"
#include "session_report/qt/session_report_pdf.h"

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

using namespace sonara4;

// Says every message at once, answers no question.
class PrintedPrompts : public IUserPrompts {
public:
    void ShowMessage(const std::string& text, MessageIcon) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    bool AskYesNo(const std::string&) override { return false; }
    bool AskOkCancel(const std::string&) override { return false; }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    namespace fs = std::filesystem;
    // A folder given on the command line keeps the session and the PDF for a look.
    const bool keep = argc > 1;
    const fs::path dir = keep ? fs::path(argv[1]) : fs::temp_directory_path() / "sonara4-bench-session-report";
    fs::create_directories(dir);
    const std::string session = (dir / "history.sal").string();
    const std::string pdf = (dir / "report.pdf").string();
    const int levels = 1'000'000;
    bench::WriteHistorySession(session, levels, 4);

    SessionReportOptions options;
    options.pdf.output.replaceExisting = true;
    options.time = CurrentPrintTime();
    PrintedPrompts prompts;
    int pages = 0;
    double longestGapMs = 0;
    std::string error;
    bool written = false;
    const double seconds = bench::BestSeconds(3, [&] {
        auto last = std::chrono::steady_clock::now();
        written = WriteSessionReportPdf(session, pdf, options, [&](int printed, int) {
            const auto now = std::chrono::steady_clock::now();
            longestGapMs = std::max(longestGapMs, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
            pages = printed;
            return true;
        }, prompts, error);
    });
    if (!written || !PdfFileIsComplete(pdf)) {
        std::fprintf(stderr, "the session report was not written: %s\n", error.c_str());
        return 1;
    }
    std::printf("session report of %d levels without tables: %.2f s (best of 3), %d pages, %.0f kB; "
                "longest gap between progress calls %.0f ms\n",
                levels, seconds, pages, static_cast<double>(fs::file_size(pdf)) / 1e3, longestGapMs);
    if (!keep) fs::remove_all(dir);
    return 0;
}
