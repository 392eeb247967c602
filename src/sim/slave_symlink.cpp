/*
 * Creates the link, remembers its path and target once that has worked, and deletes it on Remove
 * or destruction. An empty m_path means there is nothing to remove.
 */
#include "sim/slave_symlink.h"

#include <filesystem>
#include <system_error>

namespace sonara4::sim {

namespace fs = std::filesystem;

SlaveSymlink::~SlaveSymlink()
{
    Remove();
}

bool SlaveSymlink::Create(const std::string& path, const std::string& target, std::string& error)
{
    std::error_code ec;
    // symlink_status doesn't follow the link, so one whose terminal is gone still counts as
    // existing and gets replaced.
    const auto status = fs::symlink_status(path, ec);
    if (!ec && fs::exists(status)) {
        if (!fs::is_symlink(status)) {
            error = "--link: " + path + " exists and is not a symbolic link; not replacing it";
            return false;
        }
        fs::remove(path, ec);
        if (ec) {
            error = "--link: cannot replace " + path + ": " + ec.message();
            return false;
        }
    }
    fs::create_symlink(target, path, ec);
    if (ec) {
        error = "--link: cannot create " + path + ": " + ec.message();
        return false;
    }
    m_path = path;
    m_target = target;
    return true;
}

void SlaveSymlink::Remove()
{
    if (m_path.empty()) return;
    std::error_code ec;
    // A link that another run has since pointed at its own terminal is left in place.
    if (fs::is_symlink(fs::symlink_status(m_path, ec)) && fs::read_symlink(m_path, ec) == m_target)
        fs::remove(m_path, ec);
    m_path.clear();
}

}  // namespace sonara4::sim
