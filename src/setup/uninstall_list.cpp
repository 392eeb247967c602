#include "setup/uninstall_list.h"

#include <fstream>

namespace sonara4 {

std::optional<std::vector<std::string>> ReadUninstallList(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        const auto end = line.find_last_not_of(" \t\r\n\v\f");
        line.erase(end == std::string::npos ? 0 : end + 1);
        lines.push_back(line);
    }
    return lines;
}

bool AppendToUninstallList(const std::filesystem::path& file, const std::filesystem::path& path)
{
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) return false;
    out << path.string() << '\n';
    return static_cast<bool>(out.flush());
}

}  // namespace sonara4
