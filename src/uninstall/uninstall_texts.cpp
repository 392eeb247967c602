#include "uninstall/uninstall_texts.h"

#include <cerrno>
#include <cstdio>

#include "base/file_problem.h"
#include "setup/install_plan.h"
#include "setup/uninstall_list.h"

namespace sonara4 {

namespace {

constexpr std::size_t kShownSkippedLines = 10;
constexpr std::size_t kShownLineLength = 200;

// A list line as text a user can read: control bytes as \xNN, a long line shortened.
std::string Printable(const std::string& line)
{
    std::string out;
    for (const char c : line.substr(0, kShownLineLength)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return line.size() > kShownLineLength ? out + "..." : out;
}

std::string ListProblem(const UninstallResult& result, const std::string& installFolder)
{
    const std::string list = installFolder + "/" + kUninstallListName;
    if (result.listError == ENOENT) return kUninstallListName + std::string(" was not found in ") + installFolder + ".";
    if (result.listError == EFBIG)
        return list + ": larger than " + std::to_string(kMaxUninstallListBytes / 1024) + " KiB, not an uninstall list";
    return FileProblemLine(list, result.listError);
}

std::string SkippedLines(const UninstallResult& result)
{
    const std::size_t count = result.skipped.size();
    std::string text = "\r\n\r\n" + std::to_string(count) + (count == 1 ? " line" : " lines") + " of " +
                       kUninstallListName +
                       " named files outside the Sonara4 folder and its entries, or held control characters:"
                       "\r\nthey were left alone:";
    for (std::size_t i = 0; i < count && i < kShownSkippedLines; ++i) text += "\r\n" + Printable(result.skipped[i]);
    if (count > kShownSkippedLines) text += "\r\n... and " + std::to_string(count - kShownSkippedLines) + " more";
    return text;
}

std::string LeftInstalledText(const UninstallResult& result)
{
    std::string text = "Uninstall not complete.\r\nThese are still installed:";
    for (const LeftInstalled& left : result.left) {
        text += "\r\n" + (left.error ? FileProblemLine(left.path, left.error)
                                     : left.path + ": not named in " + kUninstallListName);
    }
    return text + "\r\nThe uninstaller and its menu entry stay, so that you can run it again.";
}

}  // namespace

std::string UninstallReport(const UninstallResult& result, const std::string& installFolder)
{
    if (!result.listFound) return ListProblem(result, installFolder) + "\r\nNothing was removed.";
    std::string text = result.left.empty() ? std::string(uninstall_text::kComplete) + "\r\nPlease remove the folder " +
                                                 installFolder + " manually."
                                           : LeftInstalledText(result);
    if (!result.skipped.empty()) text += SkippedLines(result);
    return text;
}

}  // namespace sonara4
