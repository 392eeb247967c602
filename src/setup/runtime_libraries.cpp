/*
 * Works out which system libraries the installed programs would lack and words the message about
 * them. ReadRuntimeLibraries parses the list, MissingLibraries filters it through a probe, and
 * MissingLibrariesMessage puts the result into a language's text. The probe is a parameter, so the
 * filter itself never touches the loader; SystemHasLibrary is the probe that does.
 */
#include "setup/runtime_libraries.h"

#include <dlfcn.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "setup/setup_texts.h"

namespace sonara4 {

std::vector<RuntimeLibrary> ReadRuntimeLibraries(const std::filesystem::path& file)
{
    std::vector<RuntimeLibrary> libraries;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        RuntimeLibrary library;
        // Both words must be read, so front() never meets an empty soname. A file that cannot be
        // opened gives an empty list, just like one without entries.
        if (fields >> library.soname >> library.package && library.soname.front() != '#')
            libraries.push_back(library);
    }
    return libraries;
}

std::vector<RuntimeLibrary> MissingLibraries(const std::vector<RuntimeLibrary>& libraries, const LibraryProbe& probe)
{
    std::vector<RuntimeLibrary> missing;
    for (const RuntimeLibrary& library : libraries)
        if (!probe(library.soname)) missing.push_back(library);
    return missing;
}

bool SystemHasLibrary(const std::string& soname)
{
    // A library that loads stays loaded: unloading one whose initialisers have run is not
    // always safe (and what they allocated would look lost), and the installer uses most of
    // them anyway.
    return ::dlopen(soname.c_str(), RTLD_LAZY | RTLD_LOCAL) != nullptr;
}

std::string MissingLibrariesMessage(const std::string& textTemplate, const std::vector<RuntimeLibrary>& missing)
{
    std::string lines;
    std::vector<std::string> packages;
    for (const RuntimeLibrary& library : missing) {
        lines += "  " + library.soname + " (" + library.package + ")\n";
        // Two libraries of one package give two lines above but one name in the apt command, in
        // the order first met.
        if (std::find(packages.begin(), packages.end(), library.package) == packages.end())
            packages.push_back(library.package);
    }
    std::string packageList;
    for (const std::string& package : packages) packageList += (packageList.empty() ? "" : " ") + package;
    return FormatText(textTemplate, lines, packageList);
}

}  // namespace sonara4
