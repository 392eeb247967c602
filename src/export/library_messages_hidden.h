#pragma once

namespace sonara4 {

// Keeps what a library prints on the standard error off the terminal while it lives
// (libxlsxwriter prints its source file names and line numbers there when a write fails);
// the caller tells the user what went wrong in words of its own. Everything the process
// writes to the standard error meanwhile is dropped.
class LibraryMessagesHidden {
public:
    LibraryMessagesHidden();
    ~LibraryMessagesHidden();
    LibraryMessagesHidden(const LibraryMessagesHidden&) = delete;
    LibraryMessagesHidden& operator=(const LibraryMessagesHidden&) = delete;

private:
    int m_saved = -1;  // the standard error as it was, put back at the end
};

}  // namespace sonara4
