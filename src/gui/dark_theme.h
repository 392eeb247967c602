#pragma once

#include <QtGui/QPalette>

namespace sonara4 {

// Option > Dark theme: the Fusion style with a dark palette for the whole program. Without
// it the program follows the desktop's style and palette (Qt's platform theme).

// The dark palette: dark grey windows, darker fields, light texts, blue selection.
QPalette DarkPalette();

// Puts the whole program in the dark theme, or back to the style it started with and the
// desktop's palette. Every widget gets the new palette at once and repaints (the graph panes redraw
// their plots).
void ApplyDarkTheme(bool dark);

}  // namespace sonara4
