/*
 * Prints messages and questions with their fixed answers, and records them in the order they came.
 */
#include "cli/cli_prompts.h"

namespace sonara4::cli {

void CliPrompts::ShowMessage(const std::string& text, MessageIcon icon)
{
    m_err << text << '\n';
    m_entries.push_back({text, icon, false});
}

bool CliPrompts::AskYesNo(const std::string& text)
{
    m_err << text << ' ' << (m_answerYes ? "yes" : "no") << '\n';
    // The true marks a question, which lets LinkRuntime::Messages leave it out.
    m_entries.push_back({text, MessageIcon::Question, true});
    return m_answerYes;
}

bool CliPrompts::AskOkCancel(const std::string& text)
{
    m_err << text << ' ' << (m_answerYes ? "OK" : "Cancel") << '\n';
    m_entries.push_back({text, MessageIcon::None, true});
    return m_answerYes;
}

bool CliPrompts::Said(const std::string& text) const
{
    // Only the whole text matches, not a part of it.
    for (const Entry& e : m_entries)
        if (e.text == text) return true;
    return false;
}

}  // namespace sonara4::cli
