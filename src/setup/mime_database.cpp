#include "setup/mime_database.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>

extern char** environ;

namespace sonara4 {

bool UpdateMimeDatabase(const std::filesystem::path& mimeFolder)
{
    std::error_code ec;
    if (mimeFolder.empty() || !std::filesystem::is_directory(mimeFolder / "packages", ec)) return false;
    std::string program = "update-mime-database";
    std::string folder = mimeFolder.string();
    char* argv[] = {program.data(), folder.data(), nullptr};
    pid_t child = 0;
    // Searched on PATH; a missing program is a failed spawn, not an error of the install.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace sonara4
