/*
 * Runs a program as a child process with an empty stdin and its stderr going to a scratch file,
 * then polls until it ends or a minute is up. The caller gets the exit code and the stderr text;
 * stdout is inherited.
 */
#include "program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/temp_dir.h"

namespace sonara4::testing {

ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment, const std::filesystem::path& workFolder)
{
    TempDir scratch;
    const std::string errFile = scratch.file("stderr");
    const std::string inFile = scratch.Write("stdin", "");  // nothing to read
    std::vector<std::string> argStrings = {program.string()};
    argStrings.insert(argStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv, envp;
    // The pointers lead into the strings themselves, so argStrings and envStrings must not change
    // between here and execve.
    for (std::string& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStrings = environment;
    for (std::string& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int in = ::open(inFile.c_str(), O_RDONLY);
        // 126 means the child could not set up its files or folder, 127 that execve failed; both
        // come back as ordinary exit codes.
        if (err < 0 || in < 0 || ::dup2(err, 2) < 0 || ::dup2(in, 0) < 0 || ::chdir(workFolder.c_str()) != 0)
            ::_exit(126);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ProgramRun run;
    if (pid < 0) return run;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        // exitCode keeps its -1 here; the blocking waitpid after SIGKILL reaps the child before
        // stderr is read.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            run.err = ReadBytes(errFile);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadBytes(errFile);
    return run;
}

}  // namespace sonara4::testing
