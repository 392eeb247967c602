#include "data/dump_end_watch.h"

#include "base/text_slices.h"

namespace sonara4 {
namespace {

// Markers lie at the start of short lines; a longer line is only kept up to here.
constexpr std::size_t kKeptLineLength = 256;

bool IsSectionHeader(const std::string& line)
{
    const std::string sf = text::SpaceFree(line);
    return sf.size() > 8 && sf.compare(0, 8, "Section:") == 0 && sf[8] >= '0' && sf[8] <= '9';
}

}  // namespace

void DumpEndWatch::Reset(std::string model, Revision revision)
{
    *this = DumpEndWatch();
    m_model = std::move(model);
    m_revision = revision;
}

void DumpEndWatch::Feed(std::string_view bytes)
{
    for (const char c : bytes) {
        if (c == '\n') {
            TakeLine(m_line);
            m_line.clear();
            m_lineOpen = false;
            continue;
        }
        m_lineOpen = true;
        if (m_line.size() < kKeptLineLength) m_line += c;
    }
}

DumpCut DumpEndWatch::Cut() const
{
    if (m_lineOpen) return DumpCut::InsideLine;
    if (m_sections > 0 && !m_sectionDone) return DumpCut::InsideSection;
    return DumpCut::None;
}

int DumpEndWatch::SingleDataLines() const
{
    // Date, gain and memory unit, then the values as the single data reader takes them.
    const bool sl4410 = m_model == "SL4410";
    if (m_revision == Revision::New) return 3 + (sl4410 ? 7 : 5);
    return 3 + (sl4410 ? 11 : 6);
}

void DumpEndWatch::TakeLine(const std::string& line)
{
    if (IsSectionHeader(line)) {
        ++m_sections;
        m_program = -1;
        m_sectionDone = false;
        m_valueLines = 0;
        m_bandHead = false;
        return;
    }
    if (m_sections == 0 || m_sectionDone) return;
    if (m_program < 0) {
        if (!text::Contains(line, "Program")) return;
        // The digit after the first colon, as the report reader takes it.
        const std::string sf = text::SpaceFree(line);
        const std::string digit = text::Mid(sf, text::Find(sf, ':') + 1, 1);
        m_program = digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9' ? digit[0] - '0' : 10;
        m_sectionDone = m_program > 4;
        return;
    }
    TakeBodyLine(line);
}

void DumpEndWatch::TakeBodyLine(const std::string& line)
{
    switch (m_program) {
    case 0:
        // A line counts as the reader counts it: two characters with its CR, or more.
        if (line.size() < 2) return;
        ++m_valueLines;
        if (m_revision == Revision::New && m_valueLines == 4 && text::Contains(line, "PEAK")) m_sectionDone = true;
        if (m_valueLines >= SingleDataLines()) m_sectionDone = true;
        return;
    case 1:
        if (text::Contains(line, "L10")) m_sectionDone = true;
        return;
    case 2:
        if (!m_bandHead) m_bandHead = text::Contains(line, "Hz");
        else if (text::Contains(line, "*****") && !text::Contains(line, "|")) m_sectionDone = true;
        return;
    default:
        if (text::Contains(line, "***")) m_sectionDone = true;
        return;
    }
}

}  // namespace sonara4
