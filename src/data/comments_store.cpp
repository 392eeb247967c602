/*
 * Reads and replaces the block of user comments near the top of a session file. GetFileComments
 * walks the lines and returns the text between the markers, with the channel description split
 * off. SetFileComments refuses text that would look like a marker, locks the file, asks
 * PlaceOfBlock which bytes to replace, and builds a new file from the bytes before them, the new
 * block and the bytes after them. Reading and writing share IsCommentsMarker, so both agree on
 * where a block ends. BreakCommentLines only wraps text; SetFileComments stores lines as it gets
 * them and does not call it.
 */
#include "data/comments_store.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "base/translatable_text.h"
#include "base/file_copy.h"
#include "base/file_problem.h"
#include "base/file_update_lock.h"
#include "base/atomic_file_replacement.h"
#include "base/text_line_reader.h"
#include "base/text_slices.h"
#include "data/session_file_commands.h"

namespace sonara4 {

using text::Contains;

namespace {

// FindCommentsBlock has its own constant with this value. The two must stay equal, or reading
// would find a block in a place where writing does not.
constexpr int kCommentsSearchLines = 11;  // the block must begin within these lines

// Length of the UTF-8 character that starts at i, or 1 for a byte that starts none.
std::size_t Utf8Length(const std::string& s, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t n = 1;
    // The ranges leave out 0xC0, 0xC1 and bytes above 0xF4, which start no valid UTF-8 character.
    if (lead >= 0xC2 && lead <= 0xDF) n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) n = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) n = 4;
    // A character cut off by the end of the text counts as single bytes, so the caller never
    // copies past the end.
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if (c < 0x80 || c > 0xBF) return 1;
    }
    return n;
}

// Used once the file has passed the checks, for failures to open, copy or replace. The code is
// shown as a number and again through FileProblemLine.
void ShowReplaceError(IUserPrompts& prompts, const std::string& path, int code)
{
    char message[96];
    std::snprintf(message, sizeof message, "Error in 'SetFileComments' function. Code=%d", code);
    prompts.ShowMessage(std::string(message) + "\n" + FileProblemLine(path, code), MessageIcon::None);
}

// Used for refusals, before anything is written. The reason follows the path and a colon, so it
// has to read as the rest of that line.
void ShowNotStored(IUserPrompts& prompts, const std::string& path, const std::string& reason)
{
    prompts.ShowMessage(UiText("Message", "ERROR: the comments were not stored.") + "\n" + path + ": " + reason,
                        MessageIcon::Exclamation);
}

// The byte range of the file that the new block replaces, and what the file looks like.
struct BlockPlace {
    bool sessionBanner = false;  // the first line names an instrument
    int lines = 0;               // lines read (at least up to the third)
    std::uint64_t from = 0;      // bytes [from, to) are replaced by the new block
    std::uint64_t to = 0;
};

// Needs an open file. It relies on FindCommentsBlock leaving the file at its start, because the
// lines are then read again to note their offsets.
BlockPlace PlaceOfBlock(TextLineReader& file)
{
    BlockPlace place;
    const CommentsBlock block = FindCommentsBlock(file);
    // With a block, one line past the closing marker is read to see whether it is blank. Without
    // one, the first three lines decide.
    const int lastLine = block.found ? block.closingLine + 1 : 3;
    std::vector<std::uint64_t> starts;  // starts[k] = offset of line k + 1
    std::vector<bool> blank;
    std::string line;
    while (static_cast<int>(starts.size()) < lastLine) {
        const std::uint64_t offset = file.Offset();
        if (!file.ReadLine(line)) break;
        starts.push_back(offset);
        blank.push_back(text::Trim(line).empty());
        if (starts.size() == 1) place.sessionBanner = !ModelOfBanner(line).empty();
    }
    // This extra entry lets startOf(lines + 1) mean the end of what was read, which is needed when
    // the block is the last thing in the file.
    starts.push_back(file.Offset());  // the end of the last line read
    place.lines = static_cast<int>(blank.size());
    const auto startOf = [&](int lineNumber) { return starts[static_cast<std::size_t>(lineNumber - 1)]; };
    if (block.found) {
        // The block as written: an empty line, the markers and what lies between, an
        // empty line. The empty lines go with it; the second line never does.
        int first = block.openingLine;
        int last = block.closingLine;
        if (first > 3 && blank[static_cast<std::size_t>(first - 2)]) --first;
        if (last < place.lines && blank[static_cast<std::size_t>(last)]) ++last;
        place.from = startOf(first);
        place.to = startOf(last + 1);
    } else if (place.lines >= 3) {
        // After the second line; a blank third line is taken by the block's own.
        place.from = startOf(3);
        // Equal ends mean a pure insertion: nothing is removed when the third line holds data.
        // With fewer than three lines both offsets stay 0, and SetFileComments turns the file down
        // by its line count.
        place.to = blank[2] ? startOf(4) : startOf(3);
    }
    return place;
}

}  // namespace

std::string GetFileComments(const std::string& path, std::string& channelDescription, IUserPrompts& prompts)
{
    channelDescription.clear();
    TextLineReader file;
    if (!file.Open(path)) {
        prompts.ShowMessage("IDS_ERR_OPEN_COMMENTS_FILE\n" + UiText("Message", "The comments cannot be read: ") +
                                FileProblemLine(path, file.Error()),
                            MessageIcon::None);
        // "-1" tells the caller that the file could not be opened. A file without a block gives an
        // empty text and an empty description instead.
        channelDescription = "-1";
        return {};
    }
    std::string result;
    std::string line;
    bool inside = false;
    int count = 0;
    while (file.ReadLine(line)) {
        ++count;
        const bool marker = count > 1 && IsCommentsMarker(line);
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

    // The channel description is the block's first line; a "CH_DESC" further down is the
    // user's own text.
    const int firstLineEnd = text::Find(result, "\r\n", 2);
    const int desc = text::Find(result, "CH_DESC");
    if (desc != text::npos && (firstLineEnd == text::npos || desc < firstLineEnd)) {
        const int end = text::Find(result, "END_CH_DESC");
        if (end != text::npos) {
            const int after = end + static_cast<int>(std::string_view("END_CH_DESC").size());
            // The enclosing words stay in the description. SetFileComments writes it back
            // unchanged, and without them the next read would take it for comment text. With a
            // description present, a stored comment "hello" comes back with one line end before it
            // and two after it.
            channelDescription = text::Mid(result, desc, after - desc);
            result = text::Mid(result, after);
        }
    }
    return result;
}

// Returns true only after the new file has taken the old one's place. Until Commit the work goes
// to a separate writer, so a failure before it leaves the old comments as they were. index may be
// null.
bool SetFileComments(const std::string& path, const std::string& channelDescription, const std::string& comment,
                     IUserPrompts& prompts, SectionIndex* index)
{
    // The two texts are joined by a line end, as they are in the file, so slashes at the end of
    // one and the start of the other do not add up to a marker.
    if (const std::string problem = CommentTextProblem(channelDescription + "\n" + comment); !problem.empty()) {
        ShowNotStored(prompts, path, problem);
        return false;
    }
    FileUpdateLock lock;
    TextLineReader file;
    // The order matters: the regular file test comes before the lock, and the file is opened only
    // under the lock. The error is then picked in the same order, so it belongs to the step that
    // failed.
    if (const int problem = RegularFileProblem(path); problem || !lock.Lock(path) || !file.Open(path)) {
        const int error = problem ? problem : lock.Error() ? lock.Error() : file.Error();
        prompts.AskOkCancel("Error in  CEditCommentsDlg::OnOK() Line 103.(pFileSorg o FileDest sono NULL) \n" +
                            FileProblemLine(path, error));
        return false;
    }
    // These byte offsets hold only while the file does not change, so the lock taken above has to
    // last until the replacement is done.
    const BlockPlace place = PlaceOfBlock(file);
    file.Close();
    if (!place.sessionBanner) {
        ShowNotStored(prompts, path, "is not a session file (its first line names no instrument)");
        return false;
    }
    if (place.lines < 3) {
        ShowNotStored(prompts, path, "holds no measurement to keep comments with");
        return false;
    }

    // Binary mode, because the offsets count raw bytes and the rest of the file must be copied
    // without changes to its line ends.
    std::FILE* in = std::fopen(path.c_str(), "rb");
    AtomicFileReplacement replacement(path);
    if (!in || !replacement.Open()) {
        const int error = in ? replacement.Error() : errno;
        if (in) std::fclose(in);
        ShowReplaceError(prompts, path, error);
        return false;
    }
    TextFileWriter& out = replacement.Writer();
    int readError = CopyFileRange(in, 0, place.from, out);
    out.Write("\n");
    out.Write(kCommentsOpeningMarker);
    out.Write("\n");
    out.Write(channelDescription + "\r\n");
    out.Write(comment + "\r\n");
    out.Write(kCommentsClosingMarker);
    out.Write("\n");
    // This blank line and the one before the opening marker are the ones PlaceOfBlock takes along
    // next time, so repeated saves do not pile up empty lines.
    out.Write("\n");
    if (!readError) readError = CopyFileRange(in, place.to, kToEndOfFile, out);
    std::fclose(in);
    // Commit is not tried after a read error, because it would replace the session with a file
    // that lacks part of its data.
    if (readError || !replacement.Commit()) {
        ShowReplaceError(prompts, path, readError ? readError : replacement.Error());
        return false;
    }
    // The new block can differ in length from the old one, which moves everything behind it, so
    // positions found earlier no longer fit.
    if (index) index->Invalidate();
    return true;
}

// Returns an empty string when the text can be stored. Lines are judged one at a time: "a////b" is
// refused, since a reader would end the block there, while two slashes on each of two lines pass.
std::string CommentTextProblem(const std::string& text)
{
    std::size_t start = 0;
    // With <= an empty text and an empty last line still get their turn. The loop ends because the
    // last piece sets start to size + 1.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (IsCommentsMarker(text.substr(start, end - start))) return kFourSlashesProblem;
        start = end + 1;
    }
    return {};
}

std::string BreakCommentLines(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 40 + 2);
    // The two counters follow different rules. A line end in the text resets bytes but not
    // characters, so the character limit runs on across the user's own line breaks.
    int characters = 0;  // since the last inserted break
    int bytes = 0;       // since the last line end of any kind
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = Utf8Length(text, i);
        // The break is put in only when another character follows, so a text of exactly the limit
        // gets none at its end. The test characters > 0 prevents a break with nothing before it.
        if (characters > 0 &&
            (characters == kCommentLineCharacters || bytes + static_cast<int>(n) > kMaxCommentLineBytes)) {
            out += "\r\n";
            characters = 0;
            bytes = 0;
        }
        // The character is copied whole, so a break never falls between the bytes of a valid UTF-8
        // character.
        out.append(text, i, n);
        i += n;
        ++characters;
        bytes = out.back() == '\n' ? 0 : bytes + static_cast<int>(n);
    }
    return out;
}

}  // namespace sonara4
