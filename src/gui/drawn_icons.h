#pragma once

#include <cstdint>
#include <span>

namespace sonara4 {

// The toolbar icons drawn from their SVGs when the program is built, at the toolbar's
// icon size: premultiplied ARGB pixels, row by row. The table is generated
// (sonara4-icon-pixels).
struct DrawnIcon {
    const char* name;              // the SVG's name without .svg, as commands name their icon
    const std::uint32_t* pixels;   // kDrawnIconSize x kDrawnIconSize
};

extern const int kDrawnIconSize;

std::span<const DrawnIcon> DrawnIcons();

}  // namespace sonara4
