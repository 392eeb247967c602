#pragma once

#include <QtCore/QString>

namespace sonara4 {

// The style sheet of a text that says what is wrong: dark red on a light palette, a light
// red on a dark one (the dark red would hardly stand out there), bold when asked. Decided by
// the program's palette now: a label that stays open sets it again when the palette changes.
QString ProblemTextStyle(bool bold = false);

}  // namespace sonara4
