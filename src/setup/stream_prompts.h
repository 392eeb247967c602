#pragma once

#include <ostream>
#include <string>

#include "base/user_prompts.h"

namespace sonara4 {

// The installer's and uninstaller's messages in a run without a window: each goes to a
// stream (the error stream) with plain line ends, and every question gets the answer fixed
// by the command line, written after it.
class StreamPrompts : public IUserPrompts {
public:
    StreamPrompts(std::ostream& out, bool answer) : m_out(out), m_answer(answer) {}

    void ShowMessage(const std::string& text, MessageIcon icon) override;
    bool AskYesNo(const std::string& text) override;
    bool AskOkCancel(const std::string& text) override;

private:
    bool Answer(const std::string& text, const char* yes, const char* no);

    std::ostream& m_out;
    bool m_answer;
};

// A message's text for a terminal: CR LF and lone CR become LF.
std::string TerminalText(const std::string& text);

}  // namespace sonara4
