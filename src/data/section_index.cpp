/*
 * Remembers where the section headers of a session file start, so that a later load can go
 * straight to one. Begin() ties the index to the file's size and modification time, Record() fills
 * the map while the file is read, and Complete() opens it to Lookup(), which checks the file's
 * state again before it answers.
 */
#include "data/section_index.h"

#include <sys/stat.h>

#include <climits>

namespace sonara4 {

std::optional<SectionIndex::FileState> SectionIndex::StateOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    FileState state;
    state.size = static_cast<std::uintmax_t>(st.st_size);
    state.mtimeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return state;
}

void SectionIndex::Begin(const std::string& path)
{
    // Clearing first means that a failed stat leaves m_path empty, which keeps Record() and
    // Complete() from building a usable index.
    Invalidate();
    const auto state = StateOf(path);
    if (!state) return;
    m_path = path;
    m_state = *state;
}

void SectionIndex::Record(int section, std::uint64_t offset)
{
    if (!m_path.empty()) m_offsets.emplace(section, offset);  // keeps the first of each number
}

void SectionIndex::Complete()
{
    m_complete = !m_path.empty();
}

void SectionIndex::Invalidate()
{
    m_path.clear();
    m_offsets.clear();
    m_complete = false;
}

std::optional<std::optional<std::uint64_t>> SectionIndex::Lookup(const std::string& path, int section) const
{
    if (!m_complete || path != m_path || section <= 0) return std::nullopt;
    const auto state = StateOf(path);
    if (!state || !(*state == m_state)) return std::nullopt;
    const auto it = m_offsets.find(section);
    if (it == m_offsets.end()) return std::optional<std::uint64_t>{};
    return std::optional<std::uint64_t>{it->second};
}

std::optional<int> SectionIndex::HeaderNumber(const std::string& spaceFreeLine)
{
    static const std::string kHead = "Section:";
    if (spaceFreeLine.size() <= kHead.size() || spaceFreeLine.compare(0, kHead.size(), kHead) != 0)
        return std::nullopt;
    const std::string digits = spaceFreeLine.substr(kHead.size());
    // Ten digits are enough for INT_MAX (2147483647) and cannot overflow the long long below.
    // "Section:12" gives 12, "Section:012" gives nothing.
    if (digits.size() > 10 || digits[0] == '0') return std::nullopt;  // not how "%d" writes a number
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace sonara4
