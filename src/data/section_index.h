#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace sonara4 {

// Byte offsets of the section header lines of one session file, gathered while the
// report list is made, so that loading a report reads only from its section on. The
// index belongs to one file state: it is valid only while the file keeps the size and
// modification time it had when the index was made, and it is dropped explicitly after
// the program itself rewrites the file.
class SectionIndex {
public:
    // Starts a new index for path; the file's current size and time are taken as its state.
    void Begin(const std::string& path);
    // Offset of a line whose space-free form is exactly "Section:" + number; only the
    // first such line of each number counts, as a search from the top would find it.
    void Record(int section, std::uint64_t offset);
    // The whole file has been read: the index is complete and may be used.
    void Complete();
    void Invalidate();

    // Empty when the index cannot answer for path (not made, incomplete, or the file has
    // changed since). Otherwise the header offset, or nullopt inside when the file has no
    // header line for that section.
    std::optional<std::optional<std::uint64_t>> Lookup(const std::string& path, int section) const;

    // The section number whose exact header this space-free line is, or nullopt.
    static std::optional<int> HeaderNumber(const std::string& spaceFreeLine);

private:
    struct FileState {
        std::uintmax_t size = 0;
        std::int64_t mtimeNs = 0;
        bool operator==(const FileState&) const = default;
    };
    static std::optional<FileState> StateOf(const std::string& path);

    std::string m_path;
    FileState m_state;
    bool m_complete = false;
    std::map<int, std::uint64_t> m_offsets;
};

}  // namespace sonara4
