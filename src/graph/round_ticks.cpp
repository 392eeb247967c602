#include "graph/round_ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sonara4 {

namespace {

constexpr int kMaxTicks = 10000;
constexpr double kDay = 86400.0;

// Round steps of a clock, in seconds, from a tenth of a second to a day; beyond a day the
// steps are whole days on a 1-2-5 grid.
constexpr double kClockSteps[] = {0.1,   0.2,   0.5,   1,     2,     5,     10,    15,    30,
                                  60,    120,   300,   600,   900,   1800,  3600,  7200,  10800,
                                  21600, 43200, 86400};

std::string NumberText(double value, int decimals)
{
    char buffer[64];
    if (std::fabs(value) >= 1e15) return std::snprintf(buffer, sizeof buffer, "%.3g", value), buffer;
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (text.find_first_not_of("-0.") == std::string::npos) text = decimals > 0 ? "0." + std::string(decimals, '0') : "0";
    return text;
}

// Decimals a label needs to tell ticks one step apart.
int DecimalsFor(double step)
{
    if (!(step > 0.0) || step >= 1.0) return 0;
    return std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 9);
}

// The i-th step of the 1-2-5 grid: i = 0 is 1, negative i smaller, positive larger.
double GridStep(int i)
{
    static constexpr double kMantissa[] = {1.0, 2.0, 5.0};
    const int decade = i >= 0 ? i / 3 : -((-i + 2) / 3);
    return kMantissa[i - decade * 3] * std::pow(10.0, decade);
}

double ClockStep(int i)
{
    constexpr int count = static_cast<int>(std::size(kClockSteps));
    return i < count ? kClockSteps[i] : kDay * GridStep(i - count + 1);
}

struct Unit {
    double seconds;  // axis units per shown unit
    const char* caption;
};

// Elapsed time in seconds up to two minutes, minutes up to two hours, hours beyond.
Unit ElapsedUnit(double span)
{
    if (span >= 7200.0) return {3600.0, "elapsed h"};
    if (span >= 120.0) return {60.0, "elapsed min"};
    return {1.0, "elapsed s"};
}

// Ticks at the multiples of step (in shown units, offset by origin) between from and to.
void PlaceTicks(RoundTicks& ticks, double origin, double divisor, double from, double to,
                const std::function<std::string(double)>& label)
{
    const double first = std::ceil((origin + from) / divisor / ticks.step - 1e-9);
    const double last = std::floor((origin + to) / divisor / ticks.step + 1e-9);
    for (double k = first; k <= last && ticks.values.size() < kMaxTicks; k += 1.0) {
        const double shown = k * ticks.step;
        ticks.values.push_back(shown * divisor - origin);
        ticks.labels.push_back(label(shown));
    }
    ticks.step *= divisor;
}

}  // namespace

std::string ClockOfDayText(double clockTime, bool tenths)
{
    double ofDay = std::fmod(clockTime, kDay);
    if (ofDay < 0.0) ofDay += kDay;
    const double rounded = tenths ? std::round(ofDay * 10.0) / 10.0 : std::round(ofDay);
    const double wrapped = rounded >= kDay ? rounded - kDay : rounded;
    const int whole = static_cast<int>(wrapped);
    char buffer[32];
    if (tenths)
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%04.1f", whole / 3600, whole / 60 % 60, wrapped - (whole - whole % 60));
    else
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", whole / 3600, whole / 60 % 60, whole % 60);
    return buffer;
}

RoundTicks MakeRoundTicks(const XAxisLabels& labels, const std::string& unit, double from, double to, int length,
                          const std::function<int(const std::string&)>& textWidth)
{
    RoundTicks ticks;
    const double lo = std::min(from, to), hi = std::max(from, to);
    const bool clock = labels.kind == XLabelKind::ClockTime && std::isfinite(labels.clockOrigin);
    const Unit shownUnit = labels.kind == XLabelKind::Elapsed || (labels.kind == XLabelKind::ClockTime && !clock)
                               ? ElapsedUnit(hi - lo)
                               : Unit{1.0, nullptr};
    ticks.caption = clock ? "hh:mm:ss" : (shownUnit.caption ? shownUnit.caption : unit);
    if (!(hi > lo) || !std::isfinite(hi - lo) || length <= 0) return ticks;

    const double origin = clock ? labels.clockOrigin : 0.0;
    const double pixelsPerUnit = length / (hi - lo) * shownUnit.seconds;
    const int blank = textWidth(" ");
    // The smallest round step whose widest label, with a blank, fits between two ticks.
    if (clock) {
        for (int i = 0; ticks.step == 0.0 && i < 400; ++i) {
            const double step = ClockStep(i);
            const int width = textWidth(ClockOfDayText(0.0, step < 1.0)) + blank;
            if (step * pixelsPerUnit >= width) ticks.step = step;
        }
        if (ticks.step == 0.0) return ticks;
        const bool tenths = ticks.step < 1.0;
        PlaceTicks(ticks, origin, 1.0, lo, hi, [&](double t) { return ClockOfDayText(t, tenths); });
        return ticks;
    }
    const int firstGrid = 3 * (static_cast<int>(std::floor(std::log10((hi - lo) / shownUnit.seconds))) - 8);
    for (int i = firstGrid; ticks.step == 0.0 && i < firstGrid + 90; ++i) {
        const double step = GridStep(i);
        const int decimals = DecimalsFor(step);
        const int width = std::max(textWidth(NumberText(lo / shownUnit.seconds, decimals)),
                                   textWidth(NumberText(hi / shownUnit.seconds, decimals))) + blank;
        if (step * pixelsPerUnit >= width) ticks.step = step;
    }
    if (ticks.step == 0.0) return ticks;
    const int decimals = DecimalsFor(ticks.step);
    PlaceTicks(ticks, 0.0, shownUnit.seconds, lo, hi, [&](double v) { return NumberText(v, decimals); });
    return ticks;
}

}  // namespace sonara4
