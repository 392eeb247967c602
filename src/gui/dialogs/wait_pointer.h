#pragma once

#include <QtGui/QCursor>

namespace sonara4 {

// The pointer images of the connection wait: an arrow with a ring whose dark segment
// turns a third further with each image 1, 2 and 3. Drawn for the screen's pixel ratio.
QCursor WaitPointer(int image);

}  // namespace sonara4
