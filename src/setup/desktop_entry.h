#pragma once

#include <filesystem>
#include <string>

namespace sonara4 {

// A freedesktop menu or desktop entry that starts an installed program in its folder.
struct DesktopEntry {
    std::string name;
    std::string comment;
    std::filesystem::path program;  // Exec
    std::filesystem::path folder;   // Path: the program's working folder
    std::filesystem::path icon;     // empty: none
    std::string mimeType;           // the file type it opens (Exec takes the file); empty: none
};

// The text of the .desktop file. Paths are quoted and escaped as the entry format asks, so
// folders with blanks, quotes, dollars or backslashes start the right program.
std::string DesktopEntryText(const DesktopEntry& entry);

// The working folder (Path key) of an entry file; empty when the file cannot be read or has none.
std::filesystem::path DesktopEntryFolder(const std::filesystem::path& file);

// Writes the entry to file, replacing a file or link of that name; false on failure.
bool WriteDesktopEntry(const std::filesystem::path& file, const DesktopEntry& entry, bool executable);

}  // namespace sonara4
