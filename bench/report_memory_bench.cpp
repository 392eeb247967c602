// Peak memory of `sonara4-cli report --json` on long Leq histories, against the size of
// the session file: (peak RSS - the same command's RSS on a tiny session) / file size.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "sim/dump_generator.h"

namespace {

using namespace sonara4;

// Peak resident memory of one run of the command, in bytes.
long PeakBytes(const std::string& session)
{
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        ::execl(SONARA4_CLI_PATH, "sonara4-cli", "report", session.c_str(), "--section", "1", "--json", nullptr);
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    return usage.ru_maxrss * 1024L;
}

std::string Write(const std::filesystem::path& dir, const char* name, int levels, int blocks)
{
    DumpSpec dumpSpec;
    dumpSpec.programs = {1};
    dumpSpec.historyLength = levels;
    dumpSpec.historyBlocks = blocks;
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << MakeSessionBytes("SL4420", GenerateDump(dumpSpec));
    return path;
}

}  // namespace

int main()
{
    const auto dir = std::filesystem::temp_directory_path() / ("sonara4-memory-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const long baseline = PeakBytes(Write(dir, "tiny.sal", 10, 2));
    std::printf("baseline (tiny session): %.1f MB\n", baseline / 1e6);
    double worst = 0;
    const struct {
        const char* name;
        int levels;
        int blocks;
    } cases[] = {{"start_rows.sal", 1000000, 1000000}, {"levels.sal", 1000000, 2}};
    for (const auto& c : cases) {
        const std::string path = Write(dir, c.name, c.levels, c.blocks);
        const double size = static_cast<double>(std::filesystem::file_size(path));
        const long peak = PeakBytes(path);
        const double ratio = (peak - baseline) / size;
        std::printf("%-16s file %.1f MB, peak %.1f MB, (peak - baseline) / file = %.2f\n", c.name, size / 1e6,
                    peak / 1e6, ratio);
        if (ratio > worst) worst = ratio;
    }
    std::filesystem::remove_all(dir);
    std::printf("ratio: %.2f (goal <= 3)\n", worst);
    return 0;
}
