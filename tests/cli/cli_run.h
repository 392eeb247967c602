#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace sonara4::testing {

// What one run of sonara4-cli gave.
struct CliRun {
    int code = -1;
    std::string out;
    std::string err;
};

inline std::string ShellQuote(const std::string& s)
{
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs program with args in folder cwd.
inline CliRun RunProgram(const std::string& program, const std::vector<std::string>& args, const std::string& cwd = ".")
{
    TempDir io;
    std::string command = "cd " + ShellQuote(cwd) + " && " + ShellQuote(program);
    for (const auto& a : args) command += " " + ShellQuote(a);
    command += " >" + ShellQuote(io.file("out")) + " 2>" + ShellQuote(io.file("err"));
    CliRun run;
    const int status = std::system(command.c_str());
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadBytes(io.file("out"));
    run.err = ReadBytes(io.file("err"));
    return run;
}

// Runs the tool with args in folder cwd.
inline CliRun Cli(const std::vector<std::string>& args, const std::string& cwd = ".")
{
    return RunProgram(SONARA4_CLI, args, cwd);
}

}  // namespace sonara4::testing
