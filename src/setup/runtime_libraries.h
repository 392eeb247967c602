#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace sonara4 {

// A system library the installed programs need, and the Debian package that brings it.
struct RuntimeLibrary {
    std::string soname;
    std::string package;
};

// Tells whether the system's loader finds a library by its soname.
using LibraryProbe = std::function<bool(const std::string& soname)>;

// The medium's list: one "soname package" a line; other lines are ignored.
std::vector<RuntimeLibrary> ReadRuntimeLibraries(const std::filesystem::path& file);

// The libraries the probe does not find.
std::vector<RuntimeLibrary> MissingLibraries(const std::vector<RuntimeLibrary>& libraries, const LibraryProbe& probe);

// The probe of the running system (loads the library and unloads it again).
bool SystemHasLibrary(const std::string& soname);

// The missing-libraries message of a language's text: the sonames with their packages, one
// a line, and the packages once each for the apt command.
std::string MissingLibrariesMessage(const std::string& textTemplate, const std::vector<RuntimeLibrary>& missing);

}  // namespace sonara4
