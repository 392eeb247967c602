/*
 * Keeps a short list of session paths as repeated settings lines. Reading and writing both pass
 * through Trimmed, so a hand-edited file with duplicates, empty values or too many lines is still
 * cut to the rules.
 */
#include "app/recent_sessions.h"

#include <algorithm>
#include <filesystem>

#include "base/settings_key_lines.h"

namespace sonara4 {
namespace {

// Each path once, in order, up to the limit.
std::vector<std::string> Trimmed(const std::vector<std::string>& paths)
{
    std::vector<std::string> list;
    for (const std::string& path : paths) {
        if (list.size() == kRecentSessionLimit) break;
        // The first occurrence wins, which keeps the newest place of a path.
        if (!path.empty() && std::find(list.begin(), list.end(), path) == list.end()) list.push_back(path);
    }
    return list;
}

}  // namespace

std::vector<std::string> ReadRecentSessions(const std::string& settingsPath)
{
    return Trimmed(ReadKeyValues(settingsPath, kRecentSessionKey));
}

bool RememberRecentSession(const std::string& settingsPath, const std::string& sessionPath)
{
    std::error_code ec;
    // Normalizing makes "/a/./b" and "/a/b" the same entry.
    const std::filesystem::path absolute = std::filesystem::absolute(sessionPath, ec).lexically_normal();
    if (ec || sessionPath.empty()) return false;
    std::vector<std::string> list = {absolute.string()};
    // The older entries follow the new head: remembering B over A, B, C gives B, A, C.
    for (const std::string& path : ReadRecentSessions(settingsPath)) list.push_back(path);
    return ReplaceKeyValues(settingsPath, kRecentSessionKey, Trimmed(list));
}

bool ClearRecentSessions(const std::string& settingsPath)
{
    return ReplaceKeyValues(settingsPath, kRecentSessionKey, {});
}

}  // namespace sonara4
