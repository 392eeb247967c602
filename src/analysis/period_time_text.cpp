/*
 * Reads a typed time by trying the seconds form first and then the clock forms. Both clock forms
 * go through ClockTimeOfDate; a bare time of day gets the date 1970/01/01 in front, so that it
 * comes back as seconds since midnight.
 */
#include "analysis/period_time_text.h"

#include <charconv>
#include <cmath>

#include "base/translatable_text.h"
#include "data/clock_time.h"

namespace sonara4 {

namespace {

constexpr double kDay = 86400.0;

bool IsSecondsText(std::string_view number)
{
    const std::size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : number.substr(point + 1);
    auto digits = [](std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; };
    // At least one digit must precede the point, and a point needs digits after it: "5s" and
    // "5.0s" pass, ".5s" and "5.s" do not.
    return !whole.empty() && digits(whole) && digits(fraction) && (point == std::string_view::npos || !fraction.empty());
}

}  // namespace

std::optional<double> ReportSecondsOfText(std::string_view text, double firstClock, std::string& problem)
{
    if (text.ends_with('s') && IsSecondsText(text.substr(0, text.size() - 1))) {
        double seconds = 0.0;
        std::from_chars(text.data(), text.data() + text.size() - 1, seconds);
        return seconds;
    }
    const bool timeOfDay = text.size() == 8 && text[2] == ':' && text[5] == ':';
    const std::optional<double> clock = ClockTimeOfDate(timeOfDay ? "1970/01/01 " + std::string(text) : text);
    if (!clock) {
        problem = FillArgs(UiText("Period", "'%1' is no time: write HH:MM:SS, YYYY/MM/DD HH:MM:SS or seconds as 123.5s"),
                           {text});
        return std::nullopt;
    }
    if (std::isnan(firstClock)) {
        problem = FillArgs(UiText("Period", "the report's start has no readable date: give '%1' in seconds (123.5s)"), {text});
        return std::nullopt;
    }
    if (!timeOfDay) return *clock - firstClock;
    // For a start at 22:00:00, "06:00:00" first falls 16 hours before it; one day more gives 28800
    // s.
    double at = std::floor(firstClock / kDay) * kDay + *clock;
    if (at < firstClock) at += kDay;
    return at - firstClock;
}

}  // namespace sonara4
