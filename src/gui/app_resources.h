#pragma once

namespace sonara4 {

// Registers the program's compiled-in resources (icons, list images, splash picture).
// The resources live in a static library, so the program and the GUI tests call this
// once before the first window is made; further calls do nothing.
void InitAppResources();

}  // namespace sonara4
