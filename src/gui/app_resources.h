#pragma once

namespace sonara4 {

// Registers the program's compiled-in resources (icons, list images, splash picture).
// The resources live in a static library, so the program and the GUI tests call this
// once before the first window is made; further calls do nothing.
void InitAppResources();

// Gives every window of the program the program's icon: the SVG is parsed once, the first
// time, and set as the application's window icon, which a window without its own shows.
// Later calls keep that icon. The main window sets it after its first paint, a message
// box before it.
void UseProgramIcon();

}  // namespace sonara4
