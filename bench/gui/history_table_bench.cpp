// Opening a session with a Leq history of 1,000,000 levels in the desktop program until
// the report table's first rows have been painted, against parsing that report alone,
// measured in the same run. Every open happens in a freshly started main window, as the
// first Open after start-up does: after the window's first paint and what start-up leaves
// for after it (the splash picture among it), since no user chooses a file sooner.
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTableView>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gui/main_frame.h"
#include "gui/sonara4_app.h"
#include "data/dump_frame.h"
#include "sim/dump_generator.h"
#include "bench_sessions.h"
#include "gui_bench_support.h"
#include "gui/app_resources.h"
#include "gui/report_table_model.h"
#include "gui/report_view.h"

namespace {

using Clock = std::chrono::steady_clock;

// The time given to start-up after the window's first paint before File > Open: no user
// chooses a file in less.
constexpr int kStartUpSettlesMs = 200;

double MillisecondsSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Handles events until done() holds; false after timeoutMs.
template <class Done>
bool ProcessEventsUntil(Done done, int timeoutMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

class SilentPrompts : public sonara4::IUserPrompts {
public:
    void ShowMessage(const std::string&, sonara4::MessageIcon) override {}
    bool AskYesNo(const std::string&) override { return false; }
    bool AskOkCancel(const std::string&) override { return false; }
};

struct Open {
    bool ok = false;
    double call = 0;   // ms in the Open command itself (list, parse, show)
    double total = 0;  // ms until the table's first rows have been painted
    double allRows = 0;  // ms until the table holds every row of the report
    int rows = 0;
};

// Starts the main window as the program does, waits for its first paint, then opens path
// and waits for the table's rows to be painted.
Open OpenInFreshWindow(const std::string& workDir, const std::string& path)
{
    using namespace sonara4;
    CSonara4App theApp(Revision::New);
    if (!theApp.InitInstance(workDir)) return {};
    CMainFrame* frame = theApp.MainFrame();
    bool framePainted = false;
    bench::PaintWatcher frameWatcher([frame](QObject* o) { return o == frame; }, [&] { framePainted = true; });
    frame->installEventFilter(&frameWatcher);
    if (!ProcessEventsUntil([&] { return framePainted; })) return {};
    {
        QEventLoop settling;
        QTimer::singleShot(kStartUpSettlesMs, &settling, &QEventLoop::quit);
        settling.exec();
    }

    QTableView* table = frame->View()->ReportTable();
    ReportTableModel* model = frame->View()->TableModel();
    bool rowsPainted = false;
    bench::PaintWatcher tableWatcher([table](QObject* o) { return o == table->viewport(); },
                                     [&] { rowsPainted = rowsPainted || model->rowCount() > 0; });
    table->viewport()->installEventFilter(&tableWatcher);

    Open open;
    const auto t0 = Clock::now();
    frame->OpenFile(path);
    open.call = MillisecondsSince(t0);
    open.ok = ProcessEventsUntil([&] { return rowsPainted; });
    open.total = MillisecondsSince(t0);
    // Waiting for the rest without spinning: a busy wait would leave the next parse less of
    // a loaded machine.
    QElapsedTimer rest;
    rest.start();
    while (open.ok && model->RowsToCome() > 0 && rest.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    open.ok = open.ok && model->RowsToCome() == 0;
    open.allRows = MillisecondsSince(t0);
    open.rows = model->rowCount();
    return open;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace sonara4;
    namespace fs = std::filesystem;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    InitAppResources();

    const fs::path dir = fs::temp_directory_path() / "sonara4-bench-history-table";
    fs::create_directories(dir);
    bench::WriteStartFiles(dir);
    const std::string path = (dir / "history.sal").string();
    constexpr int kLevels = 1'000'000;
    bench::WriteHistorySession(path, kLevels);

    const ParseContext ctx{Revision::New, "SL4420"};
    constexpr int kRuns = 5;
    std::vector<double> parse, list, call, total, allRows;
    std::size_t parsedRows = 0;
    int shownRows = 0;
    bool ok = true;
    // Parse and open take turns so that both meet the same machine load.
    for (int i = 0; ok && i < kRuns; ++i) {
        {
            Report report;
            const auto t0 = Clock::now();
            LoadReport(path, 1, kHistoryTable, ctx, report);
            parse.push_back(MillisecondsSince(t0));
            parsedRows = report.rows.size();
        }
        {
            SilentPrompts prompts;
            std::vector<std::string> reports;
            int program = 0;
            const auto t0 = Clock::now();
            ListReports(path, reports, program, prompts);
            list.push_back(MillisecondsSince(t0));
        }
        const Open open = OpenInFreshWindow(dir.string(), path);
        ok = open.ok && open.rows > 0;
        call.push_back(open.call);
        total.push_back(open.total);
        allRows.push_back(open.allRows);
        shownRows = open.rows;
    }
    fs::remove_all(dir);
    if (!ok) {
        std::fprintf(stderr, "the table's rows were not painted\n");
        return 1;
    }
    const double p = bench::Median(parse), t = bench::Median(total);
    std::printf("parse alone: %.1f ms (%zu rows); listing the reports alone: %.1f ms\n", p, parsedRows,
                bench::Median(list));
    std::printf("open until the first rows are painted: %.1f ms (%d rows), of which the Open command %.1f ms;"
                " medians of %d\n",
                t, shownRows, bench::Median(call), kRuns);
    std::printf("until the table holds all %d rows: %.1f ms\n", shownRows, bench::Median(allRows));
    bench::PrintRatio("history open", t / p, 1.2);
    return 0;
}
