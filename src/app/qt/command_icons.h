#pragma once

#include <QtGui/QIcon>

namespace sonara4 {

// The toolbar picture of a command: the program's vector icon named after the command
// (sharp at any screen scale), or a standard icon of the style when there is none.
QIcon CommandIcon(int id);

}  // namespace sonara4
