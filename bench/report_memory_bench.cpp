// Peak memory of `sonara4-cli report --json`, `graph --png` and `print --graph` on long Leq
// histories, against the size of the session file: (peak RSS - the same command's RSS on a
// tiny session) / file size.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sim/dump_generator.h"

namespace {

using namespace sonara4;

// Peak resident memory of one run of sonara4-cli with these arguments, in bytes. The peak
// counts what the forked child held before it ran the program, which is why the sessions
// are made in other processes (Write).
long PeakBytes(const std::vector<std::string>& arguments)
{
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::vector<char*> argv{const_cast<char*>("sonara4-cli")};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // SONARA4_BENCH_CLI names another build's program, to compare two builds.
        const char* program = std::getenv("SONARA4_BENCH_CLI");
        ::execv(program ? program : SONARA4_CLI_PATH, argv.data());
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    return usage.ru_maxrss * 1024L;
}

// The command measured on a session; what it writes goes into the bench's folder.
struct Command {
    const char* name;
    std::vector<std::string> (*arguments)(const std::string& session, const std::string& out);
};

const Command kCommands[] = {
    {"report --json",
     [](const std::string& s, const std::string&) { return std::vector<std::string>{"report", s, "--section", "1", "--json"}; }},
    {"graph --png",
     [](const std::string& s, const std::string& out) {
         return std::vector<std::string>{"graph", s, "--section", "1", "--png", out + ".png", "--force"};
     }},
    {"print --graph",
     [](const std::string& s, const std::string& out) {
         return std::vector<std::string>{"print", s, "--section", "1", "--graph", "-o", out + ".pdf", "--force"};
     }},
};

// Writes the session in a child process: a forked child starts with its parent's resident
// memory, so the bench itself must stay small for the peaks it reads to be the command's.
std::string Write(const std::filesystem::path& dir, const char* name, int levels, int blocks)
{
    const std::string path = (dir / name).string();
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        DumpRecipe dumpRecipe;
        dumpRecipe.programs = {1};
        dumpRecipe.historyLength = levels;
        dumpRecipe.historyBlocks = blocks;
        std::ofstream(path, std::ios::binary) << MakeSessionBytes("SL4420", GenerateDump(dumpRecipe));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return path;
}

}  // namespace

int main()
{
    const auto dir = std::filesystem::temp_directory_path() / ("sonara4-memory-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string out = (dir / "out").string();
    const std::string tiny = Write(dir, "tiny.sal", 10, 2);
    const struct {
        const char* name;
        int levels;
        int blocks;
    } cases[] = {{"start_rows.sal", 1000000, 1000000}, {"levels.sal", 1000000, 2}};
    std::vector<std::string> sessions;
    for (const auto& c : cases) sessions.push_back(Write(dir, c.name, c.levels, c.blocks));
    for (const Command& command : kCommands) {
        const long baseline = PeakBytes(command.arguments(tiny, out));
        std::printf("%s: baseline (tiny session) %.1f MB\n", command.name, baseline / 1e6);
        double worst = 0;
        for (std::size_t i = 0; i < sessions.size(); ++i) {
            const double size = static_cast<double>(std::filesystem::file_size(sessions[i]));
            const long peak = PeakBytes(command.arguments(sessions[i], out));
            const double ratio = (peak - baseline) / size;
            std::printf("  %-16s file %.1f MB, peak %.1f MB, (peak - baseline) / file = %.2f\n", cases[i].name,
                        size / 1e6, peak / 1e6, ratio);
            if (ratio > worst) worst = ratio;
        }
        std::printf("%s ratio: %.2f (goal <= 3)\n", command.name, worst);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
