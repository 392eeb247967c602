#pragma once

#include <QtGui/QIcon>

namespace sonara4 {

// The small images of the report lists by their index (0..6): 4 marks title and section
// rows, 0 the header list's parameter row, 6 a table row outside a limit. Vector images,
// sharp at any scale; a null icon for an index without image.
QIcon ListImage(int index);

}  // namespace sonara4
