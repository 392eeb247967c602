#include "data/dump_frame.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "base/translatable_text.h"
#include "base/file_copy.h"
#include "base/file_problem.h"
#include "base/numeric_value.h"
#include "data/comments_block.h"
#include "data/report_header_values.h"
#include "data/significant_line.h"
#include "base/atomic_file_replacement.h"
#include "base/text_slices.h"

namespace sonara4 {

using text::Contains;
using text::SpaceFree;

std::string SessionBanner(const std::string& model)
{
    return "***** Arvicon Instrument : " + model + " ****\r\n";
}

int MakeSessionFile(std::FILE* capture, const std::string& sessionPath, const std::string& model)
{
    if (!capture) return EBADF;
    AtomicFileReplacement session(sessionPath);
    if (!session.Open()) return session.Error();
    session.Writer().Write(SessionBanner(model));
    // The capture already holds the text as the session file stores it (CR LF line ends).
    if (const int error = CopyFileRange(capture, 0, kToEndOfFile, session.Writer())) return error;
    if (!session.Commit()) return session.Error();
    return 0;
}

std::string ProgramLabel(const std::string& spaceFree)
{
    if (Contains(spaceFree, "SINGLEDATARECORD")) return "Single Data (Prog 0)";
    if (Contains(spaceFree, "LeqHISTORYANDSTATISTICS")) return "Leq Hist&Stat (Prog 1)";
    if (Contains(spaceFree, "FREQUENCYSPECTRUMANALYSIS")) return "Freq. Spectrum (Prog 2)";
    return {};
}

namespace {

// The first non-blank character of the line is a decimal digit.
bool StartsWithDigit(const std::string& line)
{
    const std::string trimmed = text::TrimLeft(line);
    return !trimmed.empty() && trimmed[0] >= '0' && trimmed[0] <= '9';
}

std::string DateOfLine(const std::string& line)
{
    return text::Remove(text::Trim(line), '@');
}

// Label of a program line: the text after its first digit, then " (Prog<digit>)";
// mapped to the report list's label when its keyword is known.
std::string LabelOfProgramLine(const std::string& line)
{
    const std::string sf = SpaceFree(line);
    const int d = text::FindDigit(sf);
    std::string label = text::Mid(sf, d + 1) + " (Prog";
    if (d != text::npos) label += sf[static_cast<size_t>(d)];
    label += ")";
    if (std::string known = ProgramLabel(label); !known.empty()) return known;
    if (Contains(label, "REVERBERATIONTIMECALCULATION")) {
        if (Contains(label, "3")) return "Reverb Time (Prog 3)";
        if (Contains(label, "4")) return "Reverb Time (Prog 4)";
    }
    return label;
}

// Reads lines, passing over the comments block (the user's text is no data), and feeds
// every header line's offset to the index on the way.
class IndexingReader {
public:
    IndexingReader(TextLineReader& file, SectionIndex* index)
        : m_file(file), m_index(index), m_comments(FindCommentsBlock(file))
    {
    }
    bool Read(std::string& line)
    {
        auto offset = m_file.Offset();
        if (m_comments.Holds(offset)) {
            m_file.Seek(m_comments.end);
            offset = m_comments.end;
        }
        if (!m_file.ReadLine(line)) return false;
        // Only lines that LoadReport's own search would take for a header: they hold
        // "Section" as written, not only in their space-free form ("Sec tion:3").
        if (m_index && Contains(line, "Section")) {
            if (const auto number = SectionIndex::HeaderNumber(SpaceFree(line)))
                m_index->Record(*number, offset);
        }
        return true;
    }
    // Read, after passing over the lines that hold none of letters: lines that neither
    // the index nor the caller would look at (the levels of a long history).
    bool ReadNextHolding(std::string_view letters, std::string& line)
    {
        const auto offset = m_file.Offset();
        if (!m_comments.Holds(offset))
            m_file.SkipLinesWithout(letters, m_comments.found && m_comments.begin >= offset ? m_comments.begin
                                                                                          : UINT64_MAX);
        return Read(line);
    }

private:
    TextLineReader& m_file;
    SectionIndex* m_index;
    CommentsBlock m_comments;
};

}  // namespace

bool ListReports(const std::string& path, std::vector<std::string>& rows, int& curProgram,
                 IUserPrompts& prompts, SectionIndex* index)
{
    if (path.empty()) return false;
    TextLineReader file;
    if (!file.Open(path)) {
        prompts.ShowMessage(UiText("Message", "Error : unable to open Dump File") + "\n" + FileProblemLine(path, file.Error()),
                            MessageIcon::Error);
        return false;
    }
    if (index) index->Begin(path);
    IndexingReader reader(file, index);

    std::string line;
    bool found = false;
    // Only lines holding an S can name a section ("Section" in any spacing); the index
    // looks at no other line either.
    while (reader.ReadNextHolding("S", line)) {
        if (text::SpaceFreeContains(line, "Section:1")) {
            found = true;
            break;
        }
    }
    if (!found) {
        if (index) index->Invalidate();
        prompts.ShowMessage(UiText("Message", "Error : no report found."), MessageIcon::Exclamation);
        return false;
    }

    // A failed read leaves the line buffer as it was, so a header at the very end of the
    // file is processed as its own (empty) section 1 rather than listing nothing.
    bool fileEnded = !reader.Read(line);
    for (int n = 1; n == 1 || !fileEnded; ++n) {
        const std::string endMark = "Section:" + std::to_string(n + 1);
        std::string label;
        std::string date;
        bool sectionEnded = false;
        while (true) {
            if (text::SpaceFreeContains(line, endMark)) sectionEnded = true;
            if (Contains(line, "Program")) {
                label = LabelOfProgramLine(line);
                while (true) {
                    if (!reader.Read(line)) {
                        fileEnded = true;
                        break;
                    }
                    if (StartsWithDigit(line)) {
                        date = DateOfLine(line);
                        break;
                    }
                }
            }
            if (sectionEnded || fileEnded) break;
            // Until the section ends only a section header or a program line matters.
            if (!reader.ReadNextHolding("SP", line)) {
                fileEnded = true;
                break;
            }
        }
        char head[32];
        std::snprintf(head, sizeof head, "%s %d", "Section:", n);
        rows.emplace_back(head);
        rows.push_back(label);
        rows.push_back(date);
        if (!fileEnded) fileEnded = !reader.Read(line);
    }
    if (index) index->Complete();

    if (rows.size() > 1) {
        const std::string& row1 = rows[1];
        curProgram = IntegerValue(text::Mid(row1, text::Find(row1, "Prog") + 5));
    }
    return true;
}

bool LoadReport(const std::string& path, int section, int tableMode, const ParseContext& ctx,
                Report& report, const SectionIndex* index)
{
    if (path.empty()) return false;
    TextLineReader file;
    if (!file.Open(path)) return false;
    report.tableRowCount = 0;

    const std::string header = "Section:" + std::to_string(section);
    std::string line;
    bool found = false;
    // The comments block is the user's text: no line of it is read as data, also when a
    // file without the usual second line has it between a section's header and its body.
    const CommentsBlock comments = FindCommentsBlock(file);
    if (const auto known = index ? index->Lookup(path, section) : std::nullopt) {
        found = known->has_value() && file.Seek(**known) && file.ReadLine(line);
    } else {
        while (true) {
            if (comments.Holds(file.Offset())) file.Seek(comments.end);
            if (!file.ReadLine(line)) break;
            if (Contains(line, "Section") && SpaceFree(line) == header) {
                found = true;
                break;
            }
        }
    }
    if (!found) return false;

    while (true) {
        if (comments.Holds(file.Offset())) file.Seek(comments.end);
        if (!file.ReadLine(line)) break;
        if (Contains(line, "Program")) {
            const std::string sf = SpaceFree(line);
            const std::string digit = text::Mid(sf, text::Find(sf, ':') + 1, 1);
            report.program = IntegerValue(digit);
            if (digit == "0") ParseSingleData(file, ctx, report);
            else if (digit == "1") ParseLeqHistStat(file, ctx, tableMode, report);
            else if (digit == "2") ParseSpectrum(file, ctx, report);
            else if (digit == "3" || digit == "4") ParseReverb(file, ctx, report);
        }
        if (Contains(line, "Section")) break;
    }
    report.kind = KindOfReport(report.program, tableMode == kStatisticsTable ? 1 : 0, ctx.revision);
    ReadHeaderValues(report, ctx.revision);
    return true;
}

}  // namespace sonara4
