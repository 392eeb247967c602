/*
 * Finds the device behind a port name and words the messages for ports that cannot be opened.
 * ResolvePortName first asks ComPortNumber whether the name has the COM form; only then are the
 * environment, the devices file and the computed path tried, in that order. Nothing is cached, so
 * a changed setting takes effect at the next call.
 */
#include "link/port_names.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

#include "base/translatable_text.h"
#include "base/text_slices.h"

namespace sonara4 {
namespace {

using text::Trim;

// The value of "name=value" in the devices file, or empty.
std::string FromDevicesFile(const std::string& name, const std::string& workDir)
{
    std::string dir = workDir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    // A missing or unreadable file makes the first getline fail, so it counts as a file without
    // entries.
    std::ifstream in(dir + kDevicesFileName);
    std::string line;
    while (std::getline(in, line)) {
        const std::string t = Trim(line);
        if (t.empty() || t[0] == '#' || t[0] == ';') continue;
        const auto eq = t.find('=');
        if (eq == std::string::npos) continue;
        // The first line with the name decides, even if its value is empty; later duplicates are
        // not read. Case matters.
        if (Trim(t.substr(0, eq)) == name) return Trim(t.substr(eq + 1));
    }
    return {};
}

}  // namespace

std::string ComPortName(int port) { return "COM" + std::to_string(port); }

std::optional<int> ComPortNumber(const std::string& name)
{
    if (name.size() < 4 || name.compare(0, 3, "COM") != 0) return std::nullopt;
    int n = 0;
    for (size_t i = 3; i < name.size(); ++i) {
        // The limit is tested before the next digit is added, so n never exceeds 99999 and cannot
        // overflow. Leading zeros pass: "COM01" gives 1.
        if (!std::isdigit(static_cast<unsigned char>(name[i])) || n > 9999) return std::nullopt;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

std::string ResolvePortName(const std::string& name, const std::string& workDir)
{
    const auto number = ComPortNumber(name);
    if (!number) return name;
    if (const char* env = std::getenv(("SONARA4_" + name).c_str()); env && *env) return env;
    if (std::string fromFile = FromDevicesFile(name, workDir); !fromFile.empty()) return fromFile;
    // "COM0" can still be mapped by the two lookups above, but has no computed path, which would
    // be /dev/ttyS-1.
    if (*number < 1) return name;
    return "/dev/ttyS" + std::to_string(*number - 1);
}

std::string PermissionDeniedMessage(const std::string& name, const std::string& device)
{
    return FillArgs(UiText("Message", "Error : permission denied on %1 (%2).\nAdd your user to the 'dialout' group "
                                      "(sudo usermod -aG dialout $USER),\nthen log out and in again."),
                    {name, device});
}

std::string MissingDeviceMessage(const std::vector<PortDevice>& ports)
{
    std::string named;
    for (std::size_t i = 0; i < ports.size(); ++i) {
        // Three ports read "A, B and C": the last separator differs from the others.
        if (i > 0) named += i + 1 == ports.size() ? UiText("Message", " and ") : std::string(", ");
        named += ports[i].name + " (" + ports[i].device + ")";
    }
    const bool one = ports.size() == 1;
    return FillArgs(one ? UiText("Message", "The serial device of %1 is not there.\n"
                                            "Check that the instrument's cable or USB adapter is plugged in.")
                        : UiText("Message", "The serial devices of %1 are not there.\n"
                                            "Check that the instrument's cable or USB adapter is plugged in."),
                    {named});
}

}  // namespace sonara4
