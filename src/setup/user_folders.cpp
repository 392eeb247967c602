#include "setup/user_folders.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace sonara4 {

namespace fs = std::filesystem;

namespace {

// An XDG base folder: the variable when it holds an absolute path, else the fallback.
fs::path BaseFolder(const EnvironmentLookup& env, const char* name, const fs::path& fallback)
{
    const char* value = env(name);
    if (value && *value && fs::path(value).is_absolute()) return value;
    return fallback;
}

// The value of XDG_DESKTOP_DIR in a user-dirs.dirs file: a line XDG_DESKTOP_DIR="$HOME/x"
// or an absolute path in quotes. Empty when the file has no usable line.
fs::path DesktopFromUserDirs(const fs::path& file, const fs::path& home)
{
    std::ifstream in(file);
    std::string line;
    fs::path found;
    while (std::getline(in, line)) {
        const std::string key = "XDG_DESKTOP_DIR=";
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty()) continue;
            std::string rest = value.substr(5);
            while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
            found = rest.empty() ? home : home / rest;
        } else if (fs::path(value).is_absolute()) {
            found = value;
        }
    }
    return found;
}

}  // namespace

UserFolders FindUserFolders(const EnvironmentLookup& env)
{
    UserFolders folders;
    const char* home = env("HOME");
    if (home && fs::path(home).is_absolute()) folders.home = home;
    // Without a home folder only what XDG variables name is known; the rest stays empty.
    const auto below = [&folders](const char* relative) { return folders.home.empty() ? fs::path() : folders.home / relative; };
    const fs::path data = BaseFolder(env, "XDG_DATA_HOME", below(".local/share"));
    if (!data.empty()) folders.applications = data / "applications";
    if (!data.empty()) folders.mimePackages = data / "mime" / "packages";
    const fs::path config = BaseFolder(env, "XDG_CONFIG_HOME", below(".config"));
    if (!config.empty()) folders.desktop = DesktopFromUserDirs(config / "user-dirs.dirs", folders.home);
    if (folders.desktop.empty()) folders.desktop = below("Desktop");
    return folders;
}

UserFolders FindUserFolders()
{
    return FindUserFolders([](const char* name) { return static_cast<const char*>(std::getenv(name)); });
}

}  // namespace sonara4
