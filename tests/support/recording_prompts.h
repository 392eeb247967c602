#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/user_prompts.h"

namespace sonara4::testing {

// IUserPrompts for tests: records every message and question, and answers questions from
// a script (Yes / OK when the script is empty).
class RecordingPrompts : public IUserPrompts {
public:
    void ShowMessage(const std::string& text, MessageIcon icon) override
    {
        messages.push_back(text);
        icons.push_back(icon);
    }
    bool AskYesNo(const std::string& text) override { return Answer(text); }
    bool AskOkCancel(const std::string& text) override { return Answer(text); }

    std::vector<std::string> messages;
    std::vector<MessageIcon> icons;
    std::vector<std::string> questions;
    std::deque<bool> answers;

private:
    bool Answer(const std::string& text)
    {
        questions.push_back(text);
        if (answers.empty()) return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
};

}  // namespace sonara4::testing
