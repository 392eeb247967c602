#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sonara4::testing {

struct ProgramRun {
    int exitCode = -1;  // -1: it did not end by itself within the time allowed (it was killed)
    std::string err;    // what it wrote to stderr
};

// Runs a program with exactly the environment given ("NAME=value" entries: no display
// unless one is named) in a working folder, and waits up to a minute for it.
ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment, const std::filesystem::path& workFolder);

}  // namespace sonara4::testing
