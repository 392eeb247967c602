#include "cli/cli_prompts.h"

namespace sonara4::cli {

void CliPrompts::ShowMessage(const std::string& text, MessageIcon icon)
{
    err_ << text << '\n';
    entries_.push_back({text, icon, false});
}

bool CliPrompts::AskYesNo(const std::string& text)
{
    err_ << text << ' ' << (answerYes_ ? "yes" : "no") << '\n';
    entries_.push_back({text, MessageIcon::Question, true});
    return answerYes_;
}

bool CliPrompts::AskOkCancel(const std::string& text)
{
    err_ << text << ' ' << (answerYes_ ? "OK" : "Cancel") << '\n';
    entries_.push_back({text, MessageIcon::None, true});
    return answerYes_;
}

bool CliPrompts::Said(const std::string& text) const
{
    for (const Entry& e : entries_)
        if (e.text == text) return true;
    return false;
}

}  // namespace sonara4::cli
