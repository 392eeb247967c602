#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace sonara4 {

// The ticks of one scale: values on a 1-2-5 grid, with their pixel positions.
struct TickSet {
    int exponent = 0;         // decimal exponent E: labels show value x 10^-E
    double step = 0.0;        // step in scaled units (value units x 10^-E); 0 when there are no ticks
    std::vector<double> values;
    std::vector<double> pixels;
};

// Linear mapping between pixels and values. The pixel interval may run either way (vertical
// axes put pixelFrom at the bottom edge so that values grow upwards).
struct LinearScale {
    LinearScale() = default;
    LinearScale(double pixelFrom, double pixelTo, double valueFrom, double valueTo);

    // pixelFrom when the mapping has no usable slope (equal pixels or equal values, or a
    // range too wide for a double). Inline: it runs once per point drawn.
    double ToPixel(double value) const
    {
        if (pixelFrom == pixelTo || valuePerPixel == 0.0 || !std::isfinite(valuePerPixel)) return pixelFrom;
        return pixelFrom + (value - valueFrom) / valuePerPixel;
    }
    // valueFrom when the mapping has no usable slope.
    double ToValue(double pixel) const;
    // ToPixel dropped toward zero to a whole pixel, held within +-2^24 so that values far off
    // the plot (or a degenerate mapping) never overflow an int.
    int ToPixelInt(double value) const
    {
        const double p = ToPixel(value);
        if (std::isnan(p)) return static_cast<int>(pixelFrom);
        return static_cast<int>(std::clamp(p, -kPixelLimit, kPixelLimit));
    }
    static constexpr double kPixelLimit = 16777216.0;  // 2^24

    // The ticks for about `labelCount` labels along the scale (the 1-2-5 tick algorithm).
    // The tick count is bounded: about labelCount + 1 ticks (the step is at least the range
    // divided by labelCount), and never more than kMaxTicks whatever the input.
    TickSet MakeTicks(int labelCount) const;
    static constexpr int kMaxTicks = 10000;

    double pixelFrom = 0.0;
    double pixelTo = 0.0;
    double valueFrom = 0.0;
    double valueTo = 0.0;
    double valuePerPixel = 0.0;
};

// 0 for 0; the whole part of log10|x| for |x| >= 1; -(whole part of (|log10|x|| + 1)) below 1
// (so 0.5 gives -1, 0.05 gives -2 and 0.1 gives -2).
int DecimalExponent(double x);

// The first of 0.1, 0.2, 0.5, 1, 2, 5, 10, ... not smaller than |a - b| / n (0.1 when n is 0).
double NiceStep(int n, double a, double b);

// 10^e as exactly as a double can hold it.
double PowerOfTen(int e);

}  // namespace sonara4
