#pragma once

#include <string>

namespace sonara4 {

// Icon of a message box; the texts themselves are fixed by the program.
enum class MessageIcon { None, Information, Warning, Error, Exclamation, Question };

// Everything the core says to or asks of the user. The desktop program answers with
// modal dialogs, the command-line tool with stderr and flags, tests with a script.
// The core never prints and never blocks on a person by any other way.
class IUserPrompts {
public:
    virtual ~IUserPrompts() = default;

    // A modal message with an OK button.
    virtual void ShowMessage(const std::string& text, MessageIcon icon) = 0;
    // A Yes/No question (question icon); true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // A message with OK and Cancel buttons; true for OK.
    virtual bool AskOkCancel(const std::string& text) = 0;
    // Events have overtaken the question with this text: if it is open now it closes as
    // if answered No. Prompts that answer at once have nothing to close.
    virtual void WithdrawQuestion(const std::string& /*text*/) {}
};

// Prompts for runs with nobody to ask: messages are dropped and every question gets the
// same answer.
class QuietPrompts : public IUserPrompts {
public:
    explicit QuietPrompts(bool answer = false) : m_answer(answer) {}
    void ShowMessage(const std::string&, MessageIcon) override {}
    bool AskYesNo(const std::string&) override { return m_answer; }
    bool AskOkCancel(const std::string&) override { return m_answer; }

private:
    bool m_answer;
};

}  // namespace sonara4
