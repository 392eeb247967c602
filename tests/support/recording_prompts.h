#pragma once

#include <algorithm>
#include <deque>
#include <functional>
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
    void WithdrawQuestion(const std::string& text) override
    {
        if (std::find(open.begin(), open.end(), text) != open.end()) withdrawn.push_back(text);
    }

    // Runs while a question is open, before it is answered: events that come meanwhile.
    std::function<void(const std::string&)> whileAsking;
    std::vector<std::string> withdrawn;  // questions closed by events while open
    std::vector<std::string> messages;
    std::vector<MessageIcon> icons;
    std::vector<std::string> questions;
    std::deque<bool> answers;

private:
    bool Answer(const std::string& text)
    {
        questions.push_back(text);
        const std::size_t withdrawnBefore = withdrawn.size();
        if (whileAsking) {
            open.push_back(text);
            whileAsking(text);
            open.pop_back();
        }
        bool a = true;
        if (!answers.empty()) {
            a = answers.front();
            answers.pop_front();
        }
        // A question closed by events answers No, as the window's box does.
        return withdrawn.size() == withdrawnBefore && a;
    }
    std::vector<std::string> open;
};

}  // namespace sonara4::testing
