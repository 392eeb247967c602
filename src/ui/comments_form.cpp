/*
 * Converts comments between the stored form and the edit field's form, one function for each
 * direction.
 */
#include "ui/comments_form.h"

#include "data/comments_store.h"
#include "base/text_slices.h"

namespace sonara4 {

std::string CommentsForEdit(const std::string& stored)
{
    std::string text;
    const std::string trimmed = text::Trim(stored);
    text.reserve(trimmed.size());
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        // Only a CR directly before an LF is dropped; a lone CR stays in the text.
        if (trimmed[i] == '\r' && i + 1 < trimmed.size() && trimmed[i + 1] == '\n') continue;
        text += trimmed[i];
    }
    return text;
}

std::string CommentsForStore(const std::string& edited)
{
    std::string stored;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = edited.find('\n', start);
        std::string line = edited.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // A CR already there goes first, or the line would end in CR CR LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        stored += BreakCommentLines(line);
        // The last line gets no line end of its own.
        if (end == std::string::npos) break;
        stored += "\r\n";
        start = end + 1;
    }
    return stored;
}

}  // namespace sonara4
