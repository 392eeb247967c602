#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "base/user_prompts.h"

namespace sonara4::cli {

// The command-line tool's answer to the core's messages and questions: every text goes
// to the error stream, questions are answered from the command line (a fixed answer),
// and everything said is recorded so a command can tell what happened.
class CliPrompts : public IUserPrompts {
public:
    struct Entry {
        std::string text;
        MessageIcon icon = MessageIcon::None;
        bool question = false;
    };

    explicit CliPrompts(std::ostream& err, bool answerYes = false) : m_err(err), m_answerYes(answerYes) {}

    void ShowMessage(const std::string& text, MessageIcon icon) override;
    bool AskYesNo(const std::string& text) override;
    bool AskOkCancel(const std::string& text) override;

    const std::vector<Entry>& Entries() const { return m_entries; }
    bool Said(const std::string& text) const;

private:
    std::ostream& m_err;
    bool m_answerYes;
    std::vector<Entry> m_entries;
};

}  // namespace sonara4::cli
