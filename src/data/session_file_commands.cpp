/*
 * Opens session files and writes whole or partial copies of them, with messages shown through
 * IUserPrompts. Opening checks the extension, then the file, then the model in its first line, and
 * stops at the first check that fails. Both save functions open the source, open an
 * AtomicFileReplacement for the target, copy byte ranges into it and call Commit() last, so an
 * early return leaves the target as it was.
 */
#include "data/session_file_commands.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "base/translatable_text.h"
#include "base/file_copy.h"
#include "base/file_problem.h"
#include "base/atomic_file_replacement.h"
#include "base/text_line_reader.h"
#include "base/text_slices.h"
#include "data/comments_block.h"

namespace sonara4 {

using text::Contains;

namespace {

constexpr int kSelectedCopyBuffer = 256;  // line buffer of the selected-reports copy

// The extension of the file name (after its last dot), or empty.
std::string ExtensionOf(const std::string& path)
{
    // Taking the file name first keeps a dot in a folder name out of it: "/a.b/run" has no
    // extension.
    const std::string name = std::filesystem::path(path).filename().string();
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// A session file opened for a copy: checked as a regular file first (a device or a pipe
// would never end), then opened for raw reading. Error() tells why it failed.
class CopySource {
public:
    explicit CopySource(const std::string& path)
    {
        TextLineReader probe;
        if (!probe.Open(path)) {
            m_error = probe.Error();
            return;
        }
        m_file = std::fopen(path.c_str(), "rb");
        // errno is read at once, before another library call can change it.
        if (!m_file) m_error = errno;
    }
    ~CopySource()
    {
        if (m_file) std::fclose(m_file);
    }
    // A copy of the object would close the same FILE a second time.
    CopySource(const CopySource&) = delete;
    CopySource& operator=(const CopySource&) = delete;
    std::FILE* File() const { return m_file; }
    int Error() const { return m_error; }

private:
    std::FILE* m_file = nullptr;
    int m_error = 0;
};

void ShowNotSaved(IUserPrompts& prompts, const std::string& path, int error)
{
    prompts.ShowMessage(UiText("Message", "Error : File not saved.") + "\n" + FileProblemLine(path, error),
                        MessageIcon::Exclamation);
}

void ShowSelectedNotSaved(IUserPrompts& prompts, const std::string& path, int error)
{
    prompts.ShowMessage(UiText("Message", "ERROR: Unable to open sorg. file or dest. file") + "\n" +
                            FileProblemLine(path, error),
                        MessageIcon::None);
}

}  // namespace

std::string ModelOfBanner(const std::string& line)
{
    if (Contains(line, "SL4410")) return "SL4410";
    if (Contains(line, "SL4420")) return "SL4420";
    return {};
}

std::string ReadSessionModel(const std::string& path)
{
    TextLineReader file;
    std::string line;
    if (!file.Open(path) || !file.ReadLine(line)) return {};
    return ModelOfBanner(line);
}

OpenedSession OpenSessionFile(const std::string& path, IUserPrompts& prompts)
{
    OpenedSession opened;
    // Set before the checks, so that the caller gets the path back from a failed open too.
    opened.path = path;
    if (ExtensionOf(path) != kSessionExtension) {
        opened.status = OpenStatus::WrongName;
        prompts.ShowMessage(UiText("Message", "Wrong file name"), MessageIcon::None);
        return opened;
    }
    TextLineReader file;
    if (!file.Open(path)) {
        opened.status = OpenStatus::Unreadable;
        prompts.ShowMessage(UiText("Message", "ERROR: Unable to open selected file.") + "\n" +
                                FileProblemLine(path, file.Error()),
                            MessageIcon::Exclamation);
        return opened;
    }
    std::string banner;
    // An empty file leaves banner empty, which ends as NoModel below.
    file.ReadLine(banner);
    opened.model = ModelOfBanner(banner);
    if (opened.model.empty()) {
        opened.status = OpenStatus::NoModel;
        prompts.ShowMessage(UiText("Message", "ERROR: Instrument type not found in selected file"),
                            MessageIcon::Exclamation);
        return opened;
    }
    opened.status = OpenStatus::Opened;
    opened.title = std::filesystem::path(path).stem().string();
    opened.windowTitle = "Sonara4 - " + opened.model + "  " + opened.title;
    return opened;
}

bool SaveSessionCopy(const std::string& sessionPath, const std::string& dest, IUserPrompts& prompts)
{
    const CopySource source(sessionPath);
    if (!source.File()) {
        ShowNotSaved(prompts, sessionPath, source.Error());
        return false;
    }
    // The session path is handed over as the file that dest must not be, since it is still being
    // read.
    AtomicFileReplacement replacement(dest, {true, {sessionPath}});
    if (!replacement.Open()) {
        ShowNotSaved(prompts, dest, replacement.Error());
        return false;
    }
    // Returning here skips Commit(), so a partly written copy does not take the place of dest.
    if (const int error = CopyFileRange(source.File(), 0, kToEndOfFile, replacement.Writer())) {
        ShowNotSaved(prompts, sessionPath, error);
        return false;
    }
    if (!replacement.Commit()) {
        ShowNotSaved(prompts, dest, replacement.Error());
        return false;
    }
    return true;
}

// source finds the line offsets and raw copies the bytes between them, so line ends and odd
// characters reach dest unchanged. The file is passed over once, forwards: if selectedRowTexts
// were not in increasing order, a section already passed would not be found.
bool SaveSelectedReports(const std::string& sessionPath, const std::string& dest,
                         const std::vector<std::string>& selectedRowTexts, IUserPrompts& prompts, bool replaceExisting)
{
    TextLineReader source;
    const CopySource raw(sessionPath);
    // When raw has failed, source is not opened at all, so the message takes raw's error first.
    if (!raw.File() || !source.Open(sessionPath)) {
        ShowSelectedNotSaved(prompts, sessionPath, raw.Error() ? raw.Error() : source.Error());
        return false;
    }
    AtomicFileReplacement replacement(dest, {replaceExisting, {sessionPath}});
    if (!replacement.Open()) {
        ShowSelectedNotSaved(prompts, replacement.TargetName(), replacement.Error());
        return false;
    }
    TextFileWriter& out = replacement.Writer();
    const CommentsBlock comments = FindCommentsBlock(source);
    std::string line;
    std::uint64_t lineStart = 0;
    auto next = [&] {
        // Taken before the read, so lineStart is the offset of the line's first byte and a copy
        // that ends there stops just before the header.
        lineStart = source.Offset();
        return source.ReadLine(line, kSelectedCopyBuffer);
    };
    // A section starts at a line holding "Section" outside the comments block.
    auto isHeader = [&] { return Contains(line, "Section") && !comments.Holds(lineStart); };

    // The banner, the comments block and anything else before the first section, as they are.
    bool more = next();
    while (more && !isHeader()) more = next();
    // Without a header the whole file is copied here, and the loop below stops at its first row
    // because more is false.
    int readError = CopyFileRange(raw.File(), 0, more ? lineStart : kToEndOfFile, out);

    int k = 1;
    for (const std::string& rowText : selectedRowTexts) {
        // "Section: 2" becomes "Section:2" and is looked for in lines stripped of spaces too. The
        // search begins with the line in hand, which after an earlier section is the next header,
        // so two neighbouring sections are both found.
        const std::string wanted = text::Remove(rowText, ' ');
        while (more && (comments.Holds(lineStart) || !Contains(text::SpaceFree(line), wanted))) more = next();
        if (!more) break;  // the file does not hold this section (or any later one)
        char header[32];
        // This header takes the place of the old one, which is left out because bodyStart lies
        // after it. Selected sections 2 and 5 come out as 1 and 2.
        std::snprintf(header, sizeof header, "Section:%d\r\n", k++);
        out.Write(header);
        const std::uint64_t bodyStart = source.Offset();
        more = next();
        while (more && !isHeader()) more = next();
        // The section's lines byte for byte, up to the next header.
        if (!readError) readError = CopyFileRange(raw.File(), bodyStart, more ? lineStart : kToEndOfFile, out);
    }
    source.Close();
    // Holds the first error met; the copies after it were skipped. Returning before Commit()
    // leaves dest alone.
    if (readError) {
        ShowSelectedNotSaved(prompts, sessionPath, readError);
        return false;
    }
    if (!replacement.Commit()) {
        ShowSelectedNotSaved(prompts, replacement.TargetName(), replacement.Error());
        return false;
    }
    return true;
}

bool ConfirmSaveSelected(IUserPrompts& prompts)
{
    return prompts.AskYesNo(UiText("Message", "Confirm save only selected Report ?"));
}

bool AskSaveBeforeClear(IUserPrompts& prompts)
{
    return prompts.AskYesNo(UiText("Message", kSaveBeforeNewSessionQuestion));
}

}  // namespace sonara4
