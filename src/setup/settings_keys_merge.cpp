/*
 * Carries a user's settings file over to a new version by adding only the keys it lacks.
 * KeepUserSettings reads both files whole, lets SettingsWithMissingKeys merge them in memory and
 * replaces the user's file only if the text changed. The merge works on lines that keep their own
 * line ends, so joining them again gives back the user's bytes exactly where nothing was inserted.
 */
#include "setup/settings_keys_merge.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "base/atomic_file_replacement.h"
#include "base/text_file_writer.h"

namespace sonara4 {

namespace fs = std::filesystem;

namespace {

// The key of a KEY=value line (the text before "=", without blanks); nothing for other lines.
std::optional<std::string> KeyOf(const std::string& line)
{
    const auto equals = line.find('=');
    if (equals == std::string::npos) return std::nullopt;
    const std::string before = line.substr(0, equals);
    const auto first = before.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const auto last = before.find_last_not_of(" \t\r");
    return before.substr(first, last - first + 1);
}

// The lines of a text, each with its line end.
std::vector<std::string> LinesWithEnds(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        const auto next = end == std::string::npos ? text.size() : end + 1;
        // The end stays on the line, so no element is empty and only the last one can lack a '\n'.
        lines.push_back(text.substr(start, next - start));
        start = next;
    }
    return lines;
}

std::string WithoutEnd(std::string line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

// An empty file gives an empty string, while one that cannot be opened or read gives nothing; the
// caller treats only the latter as a failure.
std::optional<std::string> ReadSmallFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

}  // namespace

std::string SettingsWithMissingKeys(const std::string& newDefaults, const std::string& userText)
{
    std::vector<std::string> user = LinesWithEnds(userText);
    const std::string eol = userText.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    auto position = [&user](const std::string& key) {
        // Lines without a key never match, and the first of several equal keys wins. The search
        // sees lines inserted earlier, so a key that stands twice in the defaults is added once.
        return std::find_if(user.begin(), user.end(), [&key](const std::string& l) { return KeyOf(l) == key; });
    };
    // With defaults A, B, C and user lines A, C: A sets this to 1, B is inserted at index 1 and
    // moves it to 2, then C is found at index 2 and sets it to 3.
    std::size_t insertAt = 0;  // after the user's line of the key met last
    for (const std::string& line : LinesWithEnds(newDefaults)) {
        const auto key = KeyOf(line);
        if (!key) continue;
        const auto found = position(*key);
        if (found != user.end()) {
            insertAt = static_cast<std::size_t>(found - user.begin()) + 1;
            continue;
        }
        // A last line without a line end would otherwise run together with the line inserted after
        // it.
        if (insertAt > 0 && user[insertAt - 1].back() != '\n') user[insertAt - 1] += eol;
        user.insert(user.begin() + static_cast<std::ptrdiff_t>(insertAt), WithoutEnd(line) + eol);
        ++insertAt;
    }
    std::string text;
    for (const std::string& l : user) text += l;
    return text;
}

bool KeepUserSettings(const fs::path& defaults, const fs::path& userFile)
{
    const auto newText = ReadSmallFile(defaults);
    const auto userText = ReadSmallFile(userFile);
    if (!newText || !userText) return false;
    const std::string merged = SettingsWithMissingKeys(*newText, *userText);
    // The merge only ever adds, so equal texts mean that no key was missing and the file can stay
    // untouched.
    if (merged == *userText) return true;
    AtomicFileReplacement replacement(userFile.string());
    if (!replacement.Open()) return false;
    replacement.Writer().WriteRaw(merged);
    return replacement.Commit();
}

}  // namespace sonara4
