#pragma once

#include <string_view>

#include "graph/ruler_layout.h"

namespace sonara4 {

// Width in pixels of a text in the rulers' label font, a proportional serif face whose
// character cell (ascent plus descent) is cellHeight pixels high, from the advance widths of
// a Times-like face. It stands in for a font system where there is none (the command-line
// tool describes what the rulers show without a window); the widgets measure their own font.
int SerifTextWidth(std::string_view text, int cellHeight);

// SerifTextWidth for the ruler label font on a device of dpi pixels per inch.
TextWidthFn SerifRulerTextWidth(double dpi);

}  // namespace sonara4
