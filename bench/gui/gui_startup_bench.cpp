// Start-up of the desktop program to its first painted main window, against a bare Qt
// main window started the same way in the same run. Every start is a fresh process on the
// offscreen platform: the program's main window runs in this tool (run again with an
// argument; it holds the same libraries as the program), the bare window in a small
// executable built from this same file with Qt Widgets only. The time counts from the
// spawn until the paint of the main window has been handled; the part from main entry,
// without the loading of the executable and its libraries, is printed too. For reference,
// the bare window is also started with one line of text in it: the fonts that any window
// with text must find and load first, which the bare window without text never touches.
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gui_bench_support.h"
#ifndef SONARA4_BARE_WINDOW_ONLY
#include "gui/run_sonara4.h"
#endif

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point g_mainEntry;
bool g_watchStartUp = false;

double MillisecondsSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Once the first paint of a main window (or of a widget inside it) has been handled,
// prints the time since main entry and ends the process at once: only start-up counts.
void WatchFirstMainWindowPaint()
{
    if (!g_watchStartUp) return;
    auto* watcher = new sonara4::bench::PaintWatcher(
        [](QObject* o) {
            const auto* w = qobject_cast<QWidget*>(o);
            return w && qobject_cast<QMainWindow*>(w->window());
        },
        [] {
            static bool seen = false;
            if (seen) return;
            seen = true;
            // Runs after the whole window has been painted and flushed.
            QTimer::singleShot(0, [] {
                std::printf("%.3f\n", MillisecondsSince(g_mainEntry));
                std::fflush(stdout);
                std::_Exit(0);
            });
        });
    watcher->setParent(qApp);
    qApp->installEventFilter(watcher);
}
Q_COREAPP_STARTUP_FUNCTION(WatchFirstMainWindowPaint)

int RunChild(const std::string& mode, const std::string& workDir, char* program)
{
    if (chdir(workDir.c_str()) != 0) return 2;
    alarm(60);  // a start-up that waits for a person must not hang the tool
    g_watchStartUp = true;
    int argc = 1;
    char* argv[] = {program, nullptr};
#ifndef SONARA4_BARE_WINDOW_ONLY
    if (mode == "app") return sonara4::RunSonara4(argc, argv, sonara4::Revision::New);
#endif
    QApplication app(argc, argv);
    QMainWindow window;
    if (mode == "text") window.setCentralWidget(new QLabel(QStringLiteral("Report List")));
    window.showMaximized();
    return app.exec();
}

#ifndef SONARA4_BARE_WINDOW_ONLY
struct Start {
    bool ok = false;
    double fromMain = 0;   // ms, measured by the child
    double fromSpawn = 0;  // ms, measured here
};

Start SpawnOnce(const std::string& program, const char* mode, const std::string& workDir)
{
    int fds[2];
    if (pipe(fds) != 0) return {};
    const auto t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        char flag[] = "--child";
        std::string p = program, m = mode, d = workDir;
        char* args[] = {p.data(), flag, m.data(), d.data(), nullptr};
        execv(p.c_str(), args);
        std::_Exit(127);
    }
    close(fds[1]);
    std::string out;
    char buf[64];
    for (ssize_t n; out.find('\n') == std::string::npos && (n = read(fds[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<std::size_t>(n));
    Start s;
    s.fromSpawn = MillisecondsSince(t0);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (out.find('\n') == std::string::npos) return {};
    s.fromMain = std::atof(out.c_str());
    s.ok = true;
    return s;
}
#endif

}  // namespace

int main(int argc, char** argv)
{
    g_mainEntry = Clock::now();
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) return RunChild(argv[2], argv[3], argv[0]);
#ifdef SONARA4_BARE_WINDOW_ONLY
    return 2;
#else

    namespace fs = std::filesystem;
    using sonara4::bench::Median;
    const fs::path dir = fs::temp_directory_path() / ("sonara4-bench-startup-" + std::to_string(getpid()));
    fs::create_directories(dir);
    sonara4::bench::WriteStartFiles(dir);

    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string bareProgram = (fs::path(self).parent_path() / "gui_startup_bare").string();
    const auto bareStart = [&] { return SpawnOnce(bareProgram, "bare", dir.string()); };
    const auto textStart = [&] { return SpawnOnce(bareProgram, "text", dir.string()); };
    const auto appStart = [&] { return SpawnOnce(self, "app", dir.string()); };

    constexpr int kRuns = 7;
    std::vector<double> bareMain, bareSpawn, textSpawn, appMain, appSpawn;
    // One start of each first, not counted: it warms the file cache for both alike.
    bool ok = bareStart().ok && textStart().ok && appStart().ok;
    for (int i = 0; ok && i < kRuns; ++i) {
        const Start bare = bareStart();
        const Start text = textStart();
        const Start app = appStart();
        ok = bare.ok && text.ok && app.ok;
        textSpawn.push_back(text.fromSpawn);
        bareMain.push_back(bare.fromMain);
        bareSpawn.push_back(bare.fromSpawn);
        appMain.push_back(app.fromMain);
        appSpawn.push_back(app.fromSpawn);
    }
    fs::remove_all(dir);
    if (!ok) {
        std::fprintf(stderr, "a start did not reach its first paint\n");
        return 1;
    }
    const double bare = Median(bareSpawn), app = Median(appSpawn);
    std::printf("bare main window: %.1f ms from spawn (%.1f ms from main entry), median of %d\n", bare,
                Median(bareMain), kRuns);
    std::printf("Sonara4_N main window: %.1f ms from spawn (%.1f ms from main entry), median of %d\n", app,
                Median(appMain), kRuns);
    std::printf("from main entry only: %.2f (reference)\n", Median(appMain) / Median(bareMain));
    const double text = Median(textSpawn);
    std::printf("bare main window with one line of text: %.1f ms from spawn, %.2f x the bare window;"
                " Sonara4_N / this window: %.2f (reference)\n",
                text, text / bare, app / text);
    sonara4::bench::PrintRatio("start-up", app / bare, 1.5);
    return 0;
#endif
}
