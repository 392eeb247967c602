/*
 * Reads and replaces the lines of a text file that begin with a given key, the rest of such a line
 * being its value. Both functions load the whole file through Lines; a file that cannot be opened
 * counts as empty.
 */
#include "base/settings_key_lines.h"

#include "base/atomic_file_replacement.h"
#include "base/text_line_reader.h"

namespace sonara4 {
namespace {

constexpr int kWholeLine = 1 << 20;  // lines are read whole, so that none comes in pieces

std::vector<std::string> Lines(const std::string& path)
{
    std::vector<std::string> lines;
    TextLineReader reader;
    if (!reader.Open(path)) return lines;
    std::string line;
    while (reader.ReadLine(line, kWholeLine)) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A plain prefix test, so the key must include any separator: "a" also matches "ab=1".
bool HasKey(std::string_view line, std::string_view key) { return line.substr(0, key.size()) == key; }

}  // namespace

std::vector<std::string> ReadKeyValues(const std::string& path, std::string_view key)
{
    std::vector<std::string> values;
    for (const std::string& line : Lines(path))
        if (HasKey(line, key)) values.push_back(line.substr(key.size()));
    return values;
}

bool ReplaceKeyValues(const std::string& path, std::string_view key, const std::vector<std::string>& values)
{
    // A line break would split the value into two lines, so it is refused before anything is
    // written.
    for (const std::string& value : values)
        if (value.find_first_of("\r\n") != std::string::npos) return false;
    std::vector<std::string> kept;
    // Where the first old line stood among the kept ones: for x, key, y, key it is 1, giving x,
    // the new values, y.
    std::size_t at = std::string::npos;
    for (std::string& line : Lines(path)) {
        if (!HasKey(line, key)) kept.push_back(std::move(line));
        else if (at == std::string::npos) at = kept.size();
    }
    if (at == std::string::npos) at = kept.size();
    std::vector<std::string> lines(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(at));
    for (const std::string& value : values) lines.push_back(std::string(key) + value);
    lines.insert(lines.end(), kept.begin() + static_cast<std::ptrdiff_t>(at), kept.end());
    AtomicFileReplacement file(path);
    if (!file.Open()) return false;
    for (const std::string& line : lines) file.Writer().Write(line + "\n");
    return file.Commit();
}

}  // namespace sonara4
