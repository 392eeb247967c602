/*
 * Points the standard error descriptor at /dev/null for the object's lifetime and keeps a
 * duplicate of the old one to restore.
 */
#include "export/library_messages_hidden.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace sonara4 {

LibraryMessagesHidden::LibraryMessagesHidden()
{
    // Text buffered earlier must go out before the switch, or it would be dropped too.
    std::fflush(stderr);
    const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (sink < 0) return;
    m_saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (m_saved >= 0) ::dup2(sink, STDERR_FILENO);
    ::close(sink);
}

LibraryMessagesHidden::~LibraryMessagesHidden()
{
    if (m_saved < 0) return;
    // Flushed while still redirected, so that buffered library text does not reach the restored
    // descriptor.
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
}

}  // namespace sonara4
