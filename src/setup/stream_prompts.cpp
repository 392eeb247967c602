/*
 * Stands in for message boxes by writing each message to a stream and answering every question
 * with the one fixed answer. Each write is flushed, so the text is out before the run goes on.
 */
#include "setup/stream_prompts.h"

namespace sonara4 {

std::string TerminalText(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR before LF is dropped because the LF is copied on the next turn: "a\r\nb\rc" becomes
        // "a\nb\nc".
        if (text[i] != '\r') {
            out += text[i];
        } else if (i + 1 == text.size() || text[i + 1] != '\n') {
            out += '\n';
        }
    }
    return out;
}

void StreamPrompts::ShowMessage(const std::string& text, MessageIcon)
{
    m_out << TerminalText(text) << '\n' << std::flush;
}

bool StreamPrompts::AskYesNo(const std::string& text) { return Answer(text, "Yes", "No"); }

bool StreamPrompts::AskOkCancel(const std::string& text) { return Answer(text, "OK", "Cancel"); }

bool StreamPrompts::Answer(const std::string& text, const char* yes, const char* no)
{
    m_out << TerminalText(text) << ' ' << (m_answer ? yes : no) << '\n' << std::flush;
    return m_answer;
}

}  // namespace sonara4
