#pragma once

#include <string>

namespace sonara4::sim {

// A stable name for the simulator's terminal: a symbolic link to the slave path, made at
// start and removed again when the object ends (only if it still points to that slave).
class SlaveSymlink {
public:
    SlaveSymlink() = default;
    ~SlaveSymlink();
    SlaveSymlink(const SlaveSymlink&) = delete;
    SlaveSymlink& operator=(const SlaveSymlink&) = delete;

    // Replaces an existing symbolic link at path; refuses to replace anything else (a regular
    // file or folder there is the user's data).
    bool Create(const std::string& path, const std::string& target, std::string& error);
    void Remove();

private:
    std::string m_path;
    std::string m_target;
};

}  // namespace sonara4::sim
