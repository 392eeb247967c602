#pragma once

#include <string>

#include <QtGui/QIcon>

namespace sonara4 {

// The toolbar picture named in a command's table entry: the program's vector icon of that
// name (sharp at any screen scale), its toolbar size drawn when the program was built
// (DrawnIconEngine); no icon for an empty name.
QIcon CommandIcon(const std::string& name);

}  // namespace sonara4
