#include "export/library_messages_hidden.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace sonara4 {

LibraryMessagesHidden::LibraryMessagesHidden()
{
    std::fflush(stderr);
    const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (sink < 0) return;
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0) ::dup2(sink, STDERR_FILENO);
    ::close(sink);
}

LibraryMessagesHidden::~LibraryMessagesHidden()
{
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
}

}  // namespace sonara4
