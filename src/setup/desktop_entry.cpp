/*
 * Turns a DesktopEntry into the text of a .desktop file, writes that text to disk and reads the
 * working folder back from such a file. Values pass through EscapeValue on the way out and
 * UnescapeValue on the way in, so a Path written here comes back unchanged. The program's path
 * goes through two layers: it is quoted for Exec first and escaped as a value afterwards.
 */
#include "setup/desktop_entry.h"

#include <fstream>

namespace sonara4 {

namespace fs = std::filesystem;

namespace {

// A value of type string: backslash and control characters escaped.
std::string EscapeValue(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

// An unknown escape yields its second character, which is also how a doubled backslash becomes
// one. A lone backslash at the end of the text is kept.
std::string UnescapeValue(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        out += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    return out;
}

// One Exec argument in double quotes; inside them ", `, $ and \ take a backslash, and a
// per cent sign is doubled so that it is not read as a field code.
std::string QuoteExecArgument(const std::string& argument)
{
    std::string out = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        if (c == '%') out += '%';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string DesktopEntryText(const DesktopEntry& entry)
{
    std::string text = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    text += "Name=" + EscapeValue(entry.name) + "\n";
    text += "Comment=" + EscapeValue(entry.comment) + "\n";
    // Added outside the quotes, since QuoteExecArgument would double the per cent sign and turn
    // the field code into plain text.
    const std::string fileArgument = entry.mimeType.empty() ? "" : " %f";
    // The order matters: /a$b is quoted to "/a\$b", then escaped to "/a\\$b"; a reader undoes the
    // two layers in reverse.
    text += "Exec=" + EscapeValue(QuoteExecArgument(entry.program.string())) + fileArgument + "\n";
    if (!entry.mimeType.empty()) text += "MimeType=" + EscapeValue(entry.mimeType) + ";\n";
    text += "Path=" + EscapeValue(entry.folder.string()) + "\n";
    if (!entry.icon.empty()) text += "Icon=" + EscapeValue(entry.icon.string()) + "\n";
    text += "Terminal=false\nCategories=Science;Engineering;\n";
    return text;
}

fs::path DesktopEntryFolder(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    bool inMainGroup = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (inMainGroup && line.rfind("Path=", 0) == 0) return UnescapeValue(line.substr(5));
    }
    return {};
}

bool WriteDesktopEntry(const fs::path& file, const DesktopEntry& entry, bool executable)
{
    std::error_code ec;
    // A link is removed itself, so that the stream below does not write through it into its
    // target.
    if (fs::is_symlink(fs::symlink_status(file, ec)) || fs::is_regular_file(fs::symlink_status(file, ec)))
        fs::remove(file, ec);
    {
        // The inner block closes the file before its mode is set; the flush brings out write
        // errors while they can still be returned.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << DesktopEntryText(entry);
        if (!out.flush()) return false;
    }
    using fs::perms;
    perms mode = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
    if (executable) mode |= perms::owner_exec | perms::group_exec | perms::others_exec;
    fs::permissions(file, mode, ec);
    return !ec;
}

}  // namespace sonara4
