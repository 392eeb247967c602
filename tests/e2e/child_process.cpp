/*
 * Forks and execs a program whose stdout and stderr go straight to two files in its working
 * folder, so its output can be read while it runs and after it has ended. The constructor starts
 * the child; Wait polls for its end and stores the code in m_exit. Signal and the destructor look
 * at m_exit and m_pid before they signal, because a reaped process id may already belong to
 * another process. RunToEnd chains these steps for a program that ends by itself.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "support/temp_dir.h"

namespace sonara4::testing {
namespace {

std::string OutputPath(const std::string& workDir, const char* kind)
{
    // With the process id in the name, test processes can share a folder; the counter separates
    // files within one process. The first object gets .out-<pid>-1 and .err-<pid>-2.
    static int counter = 0;
    return workDir + "/." + kind + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::string& workDir, const std::map<std::string, std::string>& env)
    : m_out(OutputPath(workDir, "out")), m_err(OutputPath(workDir, "err"))
{
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    m_pid = ::fork();
    if (m_pid == 0) {
        // From here on relative paths resolve in workDir. A child that cannot go on leaves through
        // _exit, which skips the exit handlers and stdio buffers copied from the test process.
        if (::chdir(workDir.c_str()) != 0) ::_exit(126);
        for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
        const int out = ::open(m_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(m_err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        std::vector<char*> raw;
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        ::execv(program.c_str(), raw.data());
        ::_exit(127);
    }
}

ChildProcess::~ChildProcess()
{
    if (m_pid > 0 && !m_exit) {
        ::kill(m_pid, SIGTERM);
        if (!Wait(std::chrono::seconds(5))) {
            ::kill(m_pid, SIGKILL);
            // This second wait reaps the killed child, which would otherwise stay a zombie.
            Wait(std::chrono::seconds(5));
        }
    }
    ::unlink(m_out.c_str());
    ::unlink(m_err.c_str());
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout)
{
    if (m_exit || m_pid <= 0) return m_exit;
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return m_exit;
        }
        // The time is checked after the poll, so a zero timeout still asks once.
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void ChildProcess::Signal(int signal) const
{
    if (m_pid > 0 && !m_exit) ::kill(m_pid, signal);
}

std::string ChildProcess::FirstLine(std::chrono::milliseconds timeout) const
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const std::string out = Stdout();
        if (const auto nl = out.find('\n'); nl != std::string::npos) return out.substr(0, nl);
        if (std::chrono::steady_clock::now() >= end) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string ChildProcess::Stdout() const { return ReadBytes(m_out); }
std::string ChildProcess::Stderr() const { return ReadBytes(m_err); }

RunResult RunToEnd(const std::string& program, const std::vector<std::string>& args, const std::string& workDir,
                   const std::map<std::string, std::string>& env, std::chrono::milliseconds timeout)
{
    ChildProcess child(program, args, workDir, env);
    RunResult result;
    const auto code = child.Wait(timeout);
    // -2 means the time ran out; the destructor then ends the child. The output is read before
    // that, since the destructor also deletes both files.
    result.exitCode = code ? *code : -2;
    result.out = child.Stdout();
    result.err = child.Stderr();
    return result;
}

}  // namespace sonara4::testing
