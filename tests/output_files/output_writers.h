#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sonara4::testing {

// How a writer treats a file that is already under its target's name.
enum class ExistingFile {
    KeptUnlessForced,   // the command line: replaced only with --force
    AskedByTheDialog,   // the window: the file dialog asked before the write is called
    ReplacedUnasked,    // a file the program owns (settings, SADumpFile.sal)
    EditedInPlace,      // the session file whose comments are written: it is the input too
};

// What one write did: whether it succeeded and what it told the user (stderr of a command,
// the messages of a window or of the program's prompts).
struct WriteOutcome {
    bool ok = false;
    std::string told;
};

// One writer of the programs, driven the way its users drive it: the command-line writers
// run sonara4-cli, the window's and the program's own writers are called as functions.
struct OutputWriter {
    std::string name;
    std::string fileName;  // the name its target gets in the tests (fixed for owned files)
    ExistingFile existing;
    bool readsASession;    // the content is made from a session file (the input)
    bool tellsWhy;         // the writer itself tells the user of a failure
    // Writes target from the session file input; force: the user said to replace.
    std::function<WriteOutcome(const std::string& input, const std::string& target, bool force)> write;
    // The content of an existing target before the write (nullptr: a line of text).
    std::function<std::string(const std::string& input)> oldContent;
    // What must be in the target's folder before a write (nullptr: nothing).
    std::function<void(const std::string& input, const std::string& folder)> prepare;
};

// Every writer of the programs.
const std::vector<OutputWriter>& OutputWriters();

}  // namespace sonara4::testing
