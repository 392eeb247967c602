/*
 * Builds the path by text alone, adding a slash only when both parts are non-empty and neither
 * supplies one.
 */
#include "ui/handbook_page.h"

#include <algorithm>

namespace sonara4 {

std::string HandbookPagePath(const std::string& workDir, const std::string& handbook)
{
    std::string page = handbook;
    std::replace(page.begin(), page.end(), '\\', '/');
    std::string path = workDir;
    if (!path.empty() && path.back() != '/' && !page.empty() && page.front() != '/') path += '/';
    return path + page;
}

}  // namespace sonara4
