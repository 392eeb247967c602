#include "data/comments_store.h"

#include <cerrno>
#include <cstdio>

#include "base/text_file_writer.h"
#include "base/text_line_reader.h"
#include "base/text_pos.h"

namespace sonara4 {

using text::Contains;

namespace {

constexpr int kCommentsSearchLines = 11;  // the block must begin within these lines

bool IsReaderMarker(const std::string& line) { return Contains(line, "////"); }
bool IsWriterMarker(const std::string& line) { return Contains(line, "/////"); }

// Length of the UTF-8 character that starts at i, or 1 for a byte that starts none.
std::size_t Utf8Length(const std::string& s, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t n = 1;
    if (lead >= 0xC2 && lead <= 0xDF) n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) n = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) n = 4;
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if (c < 0x80 || c > 0xBF) return 1;
    }
    return n;
}

void ShowReplaceError(IUserPrompts& prompts, int code)
{
    char message[96];
    std::snprintf(message, sizeof message, "Error in 'SetFileComments' function. Code=%d", code);
    prompts.ShowMessage(message, MessageIcon::None);
}

// Copies the session file to the scratch file without its first comments block (and
// without any later marker line). False when either file cannot be used.
bool CopyWithoutBlock(const std::string& path, const std::string& scratch, IUserPrompts& prompts)
{
    TextLineReader source;
    TextFileWriter dest;
    if (!source.Open(path) || !dest.Open(scratch)) {
        prompts.AskOkCancel("Error in  CEditCommentsDlg::OnOK() Line 103.(pFileSorg o FileDest sono NULL) ");
        return false;
    }
    enum { Before, Inside, After } where = Before;
    std::string line;
    while (source.ReadLine(line)) {
        const bool marker = IsWriterMarker(line);
        if (where == Before && marker) {
            where = Inside;
        } else if (where == Inside) {
            if (marker) where = After;
        } else if (!marker) {
            dest.Write(line);
        }
    }
    if (!dest.Close(true)) {
        ShowReplaceError(prompts, errno);
        return false;
    }
    return true;
}

// Writes the scratch file's lines over the session file with the new block after the
// second line, replacing the session file only once the new content is complete.
bool InsertBlock(const std::string& scratch, const std::string& path, const std::string& channelDescription,
                 const std::string& comment, IUserPrompts& prompts)
{
    TextLineReader source;
    if (!source.Open(scratch)) return false;
    AtomicFileReplacement replacement(path);
    if (!replacement.Open()) {
        ShowReplaceError(prompts, errno);
        return false;
    }
    TextFileWriter& out = replacement.Writer();
    std::string line;
    int count = 0;
    while (source.ReadLine(line)) {
        ++count;
        if (count == 3) {
            out.Write("\n");
            out.Write(kCommentsOpeningMarker);
            out.Write("\n");
            out.Write(channelDescription + "\r\n");
            out.Write(comment + "\r\n");
            out.Write(kCommentsClosingMarker);
            out.Write("\n");
            out.Write("\n");
            if (!text::Trim(line).empty()) out.Write(line);
            continue;
        }
        out.Write(line);
    }
    source.Close();
    if (!replacement.Commit()) {
        ShowReplaceError(prompts, errno);
        return false;
    }
    return true;
}

}  // namespace

std::string GetFileComments(const std::string& path, std::string& channelDescription, IUserPrompts& prompts)
{
    channelDescription.clear();
    TextLineReader file;
    if (!file.Open(path)) {
        prompts.ShowMessage("IDS_ERR_OPEN_COMMENTS_FILE", MessageIcon::None);
        channelDescription = "-1";
        return {};
    }
    std::string result;
    std::string line;
    bool inside = false;
    int count = 0;
    while (file.ReadLine(line)) {
        ++count;
        const bool marker = IsReaderMarker(line);
        if (!inside) {
            if (marker) {
                inside = true;
                result += "\r\n";
            } else if (count >= kCommentsSearchLines) {
                return {};
            }
            continue;
        }
        if (marker) {
            result += "\r\n";
            break;
        }
        result += text::TrimRight(line) + "\r\n";
    }
    file.Close();

    const int desc = text::Find(result, "CH_DESC");
    if (desc != text::npos) {
        const int end = text::Find(result, "END_CH_DESC");
        if (end != text::npos) {
            const int after = end + static_cast<int>(std::string_view("END_CH_DESC").size());
            channelDescription = text::Mid(result, desc, after - desc);
            result = text::Mid(result, after);
        }
    }
    return result;
}

bool SetFileComments(const std::string& path, const std::string& workDir,
                     const std::string& channelDescription, const std::string& comment,
                     IUserPrompts& prompts, SectionIndex* index)
{
    const std::string scratch = workDir + kCommentsScratchFileName;
    bool written = CopyWithoutBlock(path, scratch, prompts) &&
                   InsertBlock(scratch, path, channelDescription, comment, prompts);
    std::remove(scratch.c_str());
    if (written && index) index->Invalidate();
    return written;
}

std::string BreakCommentLines(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 40 + 2);
    int characters = 0;  // since the last inserted break
    int bytes = 0;       // since the last line end of any kind
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = Utf8Length(text, i);
        if (characters > 0 &&
            (characters == kCommentLineCharacters || bytes + static_cast<int>(n) > kMaxCommentLineBytes)) {
            out += "\r\n";
            characters = 0;
            bytes = 0;
        }
        out.append(text, i, n);
        i += n;
        ++characters;
        bytes = out.back() == '\n' ? 0 : bytes + static_cast<int>(n);
    }
    return out;
}

}  // namespace sonara4
