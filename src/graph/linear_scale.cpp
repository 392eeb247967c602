#include "graph/linear_scale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sonara4 {

namespace {

// The nice step as mantissa (1, 2 or 5) times 10^decade, so that tick values can be built
// from whole numbers without adding up rounding errors.
struct NiceStepParts {
    int mantissa = 1;
    int decade = -1;
    double Value() const { return decade >= 0 ? mantissa * PowerOfTen(decade) : mantissa / PowerOfTen(-decade); }
};

NiceStepParts NiceStepOf(int n, double a, double b)
{
    if (n <= 0) return {};
    const double e = std::fabs(a - b) / n;
    // The candidates are compared with a relative tolerance of 1e-9, so a step that is 0.1
    // up to the last bit counts as 0.1 (the candidate 0.1 is meant to cover it).
    constexpr std::array<int, 3> mantissas{1, 2, 5};
    for (int decade = -1; decade <= 308; ++decade) {
        for (int m : mantissas) {
            const NiceStepParts c{m, decade};
            if (c.Value() >= e * (1.0 - 1e-9)) return c;
        }
    }
    return {5, 308};
}

// value x 10^e, divided when e is negative (division by an exact power is correctly rounded).
double Scale(double value, int e) { return e >= 0 ? value * PowerOfTen(e) : value / PowerOfTen(-e); }

}  // namespace

double PowerOfTen(int e)
{
    if (e < -323) return 0.0;
    if (e > 308) return HUGE_VAL;
    if (e >= 0 && e <= 22) {
        double p = 1.0;
        for (int i = 0; i < e; ++i) p *= 10.0;  // exact up to 10^22
        return p;
    }
    return std::pow(10.0, e);
}

int DecimalExponent(double x)
{
    const double a = std::fabs(x);
    if (a == 0.0 || !std::isfinite(a)) return 0;
    const double l = std::log10(a);
    if (a >= 1.0) return static_cast<int>(std::trunc(l));
    return -static_cast<int>(std::trunc(std::fabs(l) + 1.0));
}

double NiceStep(int n, double a, double b)
{
    if (n == 0) return 0.1;
    return NiceStepOf(n, a, b).Value();
}

LinearScale::LinearScale(double pf, double pt, double vf, double vt)
    : pixelFrom(pf), pixelTo(pt), valueFrom(vf), valueTo(vt),
      valuePerPixel(pf == pt ? 0.0 : (vt - vf) / (pt - pf))
{
}

double LinearScale::ToValue(double pixel) const
{
    if (valueFrom == valueTo) return valueFrom;
    return valueFrom + (pixel - pixelFrom) * valuePerPixel;
}

TickSet LinearScale::MakeTicks(int labelCount) const
{
    TickSet ticks;
    const double m = std::fabs(valueTo) > std::fabs(valueFrom) ? valueTo : valueFrom;
    int e = DecimalExponent(m);
    ticks.exponent = e;
    if (valueFrom == valueTo || !std::isfinite(valueFrom) || !std::isfinite(valueTo)) return ticks;

    double a = Scale(valueFrom, -e);
    double b = Scale(valueTo, -e);
    // A narrow range is brought to at least 0.2 scaled units (bounded: a double has 17 digits).
    for (int guard = 0; std::fabs(a - b) < 0.2 && a < 100.0 && b < 100.0 && guard < 400; ++guard) {
        --e;
        a = Scale(valueFrom, -e);
        b = Scale(valueTo, -e);
    }
    ticks.exponent = e;
    const int n = std::clamp(labelCount, 0, kMaxTicks);
    const NiceStepParts parts = NiceStepOf(n, a, b);
    const double s = parts.Value();
    const double tolerance = s * 1e-9;
    if (!(std::fabs(a - b) >= s - tolerance)) return ticks;

    // Ticks are whole multiples k of the step; k is kept as a number so that every tick value
    // is built as k x mantissa x 10^(decade + E), never by adding steps up.
    const double lo = std::min(a, b) - tolerance;
    const double hi = std::max(a, b) + tolerance;
    const double h = std::trunc(a / s);
    double first = 0.0;
    bool found = false;
    for (int i = -2; i <= 2; ++i) {
        const double k = h + i;
        const double t = k * s;
        if (t < lo || t > hi) continue;
        if (!found || std::fabs(t - a) < std::fabs(first * s - a)) {
            first = k;
            found = true;
        }
    }
    if (!found) return ticks;

    const double direction = valueFrom < valueTo ? 1.0 : -1.0;
    const double last = direction > 0 ? std::floor(hi / s) : std::ceil(lo / s);
    const double span = std::min(std::fabs(last - first), static_cast<double>(kMaxTicks - 1));
    const auto count = static_cast<int>(span) + 1;
    ticks.step = s;
    ticks.values.reserve(static_cast<std::size_t>(count));
    ticks.pixels.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double k = first + direction * i;
        const double t = k * s;
        if (t < lo || t > hi) break;
        const double value = Scale(k * parts.mantissa, parts.decade + e);
        ticks.values.push_back(value);
        ticks.pixels.push_back(ToPixel(value));
    }
    if (ticks.values.empty()) ticks.step = 0.0;
    return ticks;
}

}  // namespace sonara4
