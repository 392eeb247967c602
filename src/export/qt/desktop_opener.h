#pragma once

#include <functional>
#include <string>

class QObject;

namespace sonara4 {

// Opens a file or folder with the desktop's default program (xdg-open). The opener runs
// on its own; when it cannot be started or ends in failure (no program for the file,
// the program could not be launched) failed is called, later, with why in words. An
// opener still running after a few seconds has handed the file to a program and is left
// to itself. context (may be null) ends the wait when it is destroyed.
void OpenWithDesktop(const std::string& path, QObject* context, std::function<void(const std::string& why)> failed);

}  // namespace sonara4
