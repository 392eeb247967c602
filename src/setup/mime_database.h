#pragma once

#include <filesystem>

namespace sonara4 {

// Makes the file type database of a mime folder ($XDG_DATA_HOME/mime) anew from its
// packages/ with update-mime-database, so that file managers know a type added or removed
// there. Where the program is not installed, or fails, nothing happens: file managers that
// read the packages themselves, or a later update, still find the type. Returns whether
// the database was made.
bool UpdateMimeDatabase(const std::filesystem::path& mimeFolder);

}  // namespace sonara4
