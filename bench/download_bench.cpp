// Download speed and idle CPU of sonara4-cli against sl44-sim at 19200 bit/s.
//
//   download_bench [--bytes N] [--sim PATH] [--cli PATH]
//
// 1. A dump of about N bytes (default 200 000) is downloaded over a pseudo-terminal.
//    Prints the wall time of the download command and its ratio to the goal, the line
//    time (bytes x 11 / 19200 s for 8N2) plus 3.5 s (the end-of-dump rule itself takes 3 s).
// 2. A download from a silent instrument waits 10 s for the no-data time-out; prints the
//    CPU time the command used meanwhile (it should be close to zero: nothing polls).
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "sim/dump_generator.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A started process and the path of the file that receives its standard output; error output goes
// to the same path with .err added.
struct Child {
    pid_t pid = -1;
    std::string out;
};

// Forks, and the child moves into dir, sets env for itself alone, sends its output to files and
// becomes argv[0]. That must be a full path or one relative to dir, since execv does not search
// PATH. The parent returns at once without waiting, so each child has to be collected later, by
// wait4 in RunCli or by Stop.
Child Spawn(const std::vector<std::string>& argv, const fs::path& dir, const std::string& outName,
            const std::vector<std::pair<std::string, std::string>>& env = {})
{
    Child child;
    child.out = (dir / outName).string();
    child.pid = ::fork();
    if (child.pid == 0) {
        // Codes 126 here and 127 after a failed execv reach RunCli as the exit status, so a
        // program that never started shows up as a failed run.
        if (::chdir(dir.c_str()) != 0) ::_exit(126);
        for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
        const int out = ::open(child.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open((child.out + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::dup2(err, 2);
        std::vector<char*> raw;
        // execv takes pointers to writable characters, hence the copy; it is complete before
        // pointers into it are taken, and the list must end with a null pointer.
        std::vector<std::string> copy = argv;
        for (auto& a : copy) raw.push_back(a.data());
        raw.push_back(nullptr);
        ::execv(raw[0], raw.data());
        ::_exit(127);
    }
    return child;
}

// Opens the file afresh up to 500 times, 10 ms apart, so it waits about 5 s for output before
// giving back an empty string.
std::string FirstLine(const std::string& path)
{
    for (int i = 0; i < 500; ++i) {
        std::ifstream in(path);
        std::string line;
        if (std::getline(in, line) && in) return line;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

// Result of one finished command: status is its exit code, or -1 if a signal ended it, and cpuS
// adds user and system time.
struct Run {
    int status = -1;
    double wallS = 0;
    double cpuS = 0;
};

// Seconds after the simulator's start at which its log recorded the line containing what.
double LoggedOffset(const std::string& logPath, const std::string& what)
{
    std::ifstream in(logPath);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find(what) == std::string::npos) continue;
        // The number after the first " +" is the offset, so a line holding " +12.5 " gives 12.5. A
        // matching line without that mark is passed over and the search goes on; -1 means none was
        // found.
        const auto plus = line.find(" +");
        if (plus != std::string::npos) return std::atof(line.c_str() + plus + 2);
    }
    return -1;
}

// Runs the command to its end with tty as its first serial port. wait4 reports the usage of this
// one child, so the simulator's CPU time stays out of cpuS, while wallS includes the fork and the
// program's loading.
Run RunCli(const std::string& cli, const std::vector<std::string>& args, const fs::path& dir, const std::string& tty)
{
    std::vector<std::string> argv{cli};
    argv.insert(argv.end(), args.begin(), args.end());
    const auto start = Clock::now();
    Child child = Spawn(argv, dir, "cli.out", {{"SONARA4_COM1", tty}});
    int status = 0;
    struct rusage usage {};
    ::wait4(child.pid, &status, 0, &usage);
    Run run;
    run.wallS = std::chrono::duration<double>(Clock::now() - start).count();
    run.cpuS = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Waits after the signal, so the process is gone and collected when this returns; a child that
// ignored SIGTERM would block here.
void Stop(const Child& child)
{
    ::kill(child.pid, SIGTERM);
    ::waitpid(child.pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv)
{
    // Drops the file name and then its folder, so /build/bench/download_bench gives /build, under
    // which the default simulator and cli paths lie.
    const fs::path binDir = fs::canonical("/proc/self/exe").parent_path().parent_path();
    std::string sim = (binDir / "src/sim/sl44-sim").string();
    std::string cli = (binDir / "src/cli/sonara4-cli").string();
    long targetBytes = 200000;
    // Options are read as name and value pairs; an unknown name is skipped with its value, and a
    // last name without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--bytes") targetBytes = std::atol(argv[i + 1]);
        else if (a == "--sim") sim = argv[i + 1];
        else if (a == "--cli") cli = argv[i + 1];
    }

    // mkdtemp writes the final name over the X characters, so this must be a writable array.
    char pattern[] = "/tmp/sonara4-bench-XXXXXX";
    const fs::path dir = ::mkdtemp(pattern);

    // A dump of Leq histories grows with the history length; find one of the size wanted.
    sonara4::DumpRecipe dumpRecipe;
    dumpRecipe.sections = 8;
    dumpRecipe.historyLength = 100;
    std::string dump = sonara4::GenerateDump(dumpRecipe);
    // The length goes 100, 140, 192, 259 and so on until the dump is large enough. It can
    // overshoot the target, which is why later figures use dump.size().
    while (static_cast<long>(dump.size()) < targetBytes) {
        dumpRecipe.historyLength = static_cast<int>(dumpRecipe.historyLength * 1.3) + 10;
        dump = sonara4::GenerateDump(dumpRecipe);
    }
    std::ofstream(dir / "dump.txt", std::ios::binary) << dump;

    const std::string simLog = (dir / "sim.log").string();
    // Log offsets count from the simulator's start, so this clock is read just before the spawn to
    // put cliEndS on nearly the same scale.
    const auto simStart = Clock::now();
    Child simChild = Spawn({sim, "--baud", "19200", "--dump", (dir / "dump.txt").string(), "--log", simLog}, dir,
                           "sim.out");
    // The simulator's first output line is used as the terminal path that the command gets as port
    // 1.
    const std::string tty = FirstLine(simChild.out);
    if (tty.empty()) {
        std::cerr << "the simulator did not start\n";
        return 1;
    }
    const Run download = RunCli(cli, {"download", "--port", "1", "--baud", "19200", "--model", "SL4420", "--json"}, dir, tty);
    const double cliEndS = std::chrono::duration<double>(Clock::now() - simStart).count();
    // The log is read only after the simulator has ended, so it no longer grows meanwhile.
    Stop(simChild);
    const double requestS = LoggedOffset(simLog, "request: DumpStartRequest");
    const double lastByteS = LoggedOffset(simLog, "sent: dump complete");
    // For 200 000 bytes this is 2 200 000 / 19 200 = 114.58 s, which makes the goal 118.08 s.
    const double lineS = static_cast<double>(dump.size()) * 11.0 / 19200.0;
    const double goalS = lineS + 3.5;
    std::printf("download: %zu bytes at 19200 bit/s, exit %d\n", dump.size(), download.status);
    const double fromRequestS = cliEndS - requestS;
    std::printf("  from the request to the report list %.2f s, goal %.2f s (line %.2f s + 3.5 s), ratio %.3f"
                " (<= 1 meets the goal)\n", fromRequestS, goalS, lineS, fromRequestS / goalS);
    std::printf("  whole command (start, connect, request, download, end rule, report list) %.2f s, ratio %.3f\n",
                download.wallS, download.wallS / goalS);
    std::printf("  after the last byte left the instrument: %.2f s (3 s of it the end-of-dump rule)\n",
                cliEndS - lastByteS);
    std::printf("  CPU %.3f s over the download (%.2f %% of wall time)\n", download.cpuS,
                100.0 * download.cpuS / download.wallS);

    Child silent = Spawn({sim, "--baud", "19200", "--mode", "silent"}, dir, "silent.out");
    const std::string silentTty = FirstLine(silent.out);
    const Run idle = RunCli(cli, {"download", "--port", "1", "--baud", "19200"}, dir, silentTty);
    Stop(silent);
    std::printf("waiting for bytes: %.2f s until the no-data time-out, CPU %.3f s (%.2f %% of wall time)\n",
                idle.wallS, idle.cpuS, 100.0 * idle.cpuS / idle.wallS);

    // With an error code remove_all reports a failure there instead of throwing, so leftover files
    // do not change the exit code. That depends on the download's status alone, not on the ratios
    // or the idle run.
    std::error_code ec;
    fs::remove_all(dir, ec);
    return download.status == 0 ? 0 : 1;
}
