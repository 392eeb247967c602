#include "report_graph/ruler_text_width.h"

#include <cmath>

namespace sonara4 {

namespace {

// Advance widths of the printable ASCII characters (from the space on) in thousandths of
// the em, as a Times-like roman face has them.
constexpr int kAdvance[95] = {
    250, 333, 408, 500, 500, 833, 778, 180, 333, 333, 500, 564, 250, 333, 250, 278,  //  !"#$%&'()*+,-./
    500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 278, 278, 564, 564, 564, 444,  // 0-9 :;<=>?
    921, 722, 667, 667, 722, 611, 556, 722, 722, 333, 389, 722, 611, 889, 722, 722,  // @A-O
    556, 722, 667, 556, 611, 722, 722, 944, 722, 722, 611, 333, 278, 333, 469, 500,  // P-Z [\]^_
    333, 444, 500, 444, 500, 444, 333, 500, 500, 278, 278, 500, 278, 778, 500, 500,  // `a-o
    500, 500, 333, 389, 278, 500, 500, 722, 500, 500, 444, 480, 200, 480, 541,       // p-z {|}~
};
constexpr int kOtherAdvance = 500;
// The character cell of such a face is about 1.15 em high.
constexpr double kCellPerEm = 1.15;

}  // namespace

int SerifTextWidth(std::string_view text, int cellHeight)
{
    long long thousandths = 0;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        thousandths += code >= 32 && code < 127 ? kAdvance[code - 32] : kOtherAdvance;
    }
    const double em = cellHeight > 0 ? cellHeight / kCellPerEm : 0.0;
    return static_cast<int>(std::lround(static_cast<double>(thousandths) * em / 1000.0));
}

TextWidthFn SerifRulerTextWidth(double dpi)
{
    const int cellHeight = RulerMetrics(dpi).fontHeight;
    return [cellHeight](const std::string& text) { return SerifTextWidth(text, cellHeight); };
}

}  // namespace sonara4
