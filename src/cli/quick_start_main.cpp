// sonara4-cli as it is run: a program that loads neither Qt nor the spreadsheet library, so
// that it starts in a few milliseconds. The commands that need neither (the report list)
// run here; every other command line, the help included, goes on to sonara4-cli-full, the
// program with every command, run in this process's place with the same arguments.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_command.h"

namespace {

namespace fs = std::filesystem;

// sonara4-cli-full: beside this program in a build folder, in the suite's own library
// folder once installed (SONARA4_CLI_FULL_FROM_BINDIR, from the program folder).
std::string FullProgramPath()
{
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path beside = folder / SONARA4_CLI_FULL_NAME;
    if (::access(beside.c_str(), X_OK) == 0) return beside.string();
    return (folder / SONARA4_CLI_FULL_FROM_BINDIR / SONARA4_CLI_FULL_NAME).lexically_normal().string();
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace sonara4::cli;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto code = RunRegisteredCommand(args)) return *code;
    const std::string full = FullProgramPath();
    ::execv(full.c_str(), argv);
    std::cerr << "sonara4-cli: cannot run " << full << ": " << std::strerror(errno) << '\n';
    return kExitFailure;
}
