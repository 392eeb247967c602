/*
 * Cuts a period on the report's clock into day, evening and night stretches, takes the levels of
 * each part as one pooled set and combines the three Leq values into one 24-hour figure with
 * penalties. LdenOfPeriod drives this: it turns clock hours into stretches in report seconds,
 * hands them to PeriodCalculator and fills the three parts before it asks LdenNotes for the notes.
 * LdenNotes reads only the finished numbers, so the notes can be made again in another language
 * from a stored result. LdenOfPeriod does not check the hours itself; IsValidDayEveningNight is
 * the test for that.
 */
#include "analysis/day_evening_night.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/translatable_text.h"

namespace sonara4 {

namespace {

constexpr double kHour = 3600.0;
constexpr double kDay = 86400.0;

// The remainder of a negative number is negative in C++, hence the added 24: from 23 to 7 gives
// -16, then 8. Equal hours give 0, not 24.
int HoursBetween(int from, int to) { return ((to - from) % 24 + 24) % 24; }

std::string DurationText(double seconds)
{
    // Rounding once before the split lets a carry reach every field: 3599.6 s becomes 1 h 00 min
    // 00 s, not 59 min 60 s.
    const long long whole = std::llround(seconds);
    char text[48];
    std::snprintf(text, sizeof text, "%lld h %02lld min %02lld s", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

// The stretches of period that fall in the hours [fromHour, fromHour + hours) of each day.
std::vector<TimePeriod> PartsOfDays(TimePeriod period, double firstClock, int fromHour, int hours)
{
    std::vector<TimePeriod> parts;
    // One day early, because a part that crosses midnight belongs to the day it starts on: a
    // period from 02:00 still needs the night that began at 23:00 the day before.
    const auto firstDay = static_cast<long long>(std::floor((period.from + firstClock) / kDay)) - 1;
    const auto lastDay = static_cast<long long>(std::floor((period.to + firstClock) / kDay));
    for (long long day = firstDay; day <= lastDay; ++day) {
        const double start = static_cast<double>(day) * kDay + fromHour * kHour - firstClock;
        // Clipping to the period puts the end before the start on days where the part misses the
        // period, and such a part is dropped.
        const TimePeriod part{std::max(period.from, start), std::min(period.to, start + hours * kHour)};
        if (!part.IsEmpty()) parts.push_back(part);
    }
    return parts;
}

struct NamedPart {
    const DayPartNumbers* part;
    const char* name;  // in a coverage note
    const char* theName;  // in the note of a missing Lden
};

std::string CoverageNote(const NamedPart& named, UiTextTranslator words)
{
    const DayPartNumbers& part = *named.part;
    char hours[16];
    std::snprintf(hours, sizeof hours, "%02d-%02d", part.fromHour, part.toHour);
    const std::string name = words("Period", named.name);
    // Also keeps the share below from dividing by zero.
    if (part.spanSeconds <= 0.0)
        return FillArgs(words("Period", SONARA4_TR_NOOP("Period", "%1 %2: not in the period")), {name, hours});
    char share[32];
    // A slot counts in full once its start is inside, so the share can pass 100: a stretch of 10 s
    // from a slot's start, with steps of 4 s, counts three slots, 12 s or 120.0 %.
    std::snprintf(share, sizeof share, "%.1f", 100.0 * part.numbers.durationSeconds / part.spanSeconds);
    return FillArgs(words("Period", SONARA4_TR_NOOP("Period", "%1 %2: %3 counted of %4 in the period (%5 %)")),
                    {name, hours, DurationText(part.numbers.durationSeconds), DurationText(part.spanSeconds), share});
}

}  // namespace

std::vector<std::string> LdenNotes(const LdenNumbers& lden, UiTextTranslator words)
{
    if (lden.noClockHours)
        return {words("Period",
                      SONARA4_TR_NOOP("Period", "the report's start has no readable date: no clock hours for Ld, Le, Ln and Lden"))};
    const NamedPart three[] = {
        {&lden.day, SONARA4_TR_NOOP("Period", "day"), SONARA4_TR_NOOP("Period", "the day")},
        {&lden.evening, SONARA4_TR_NOOP("Period", "evening"), SONARA4_TR_NOOP("Period", "the evening")},
        {&lden.night, SONARA4_TR_NOOP("Period", "night"), SONARA4_TR_NOOP("Period", "the night")}};
    std::vector<std::string> notes;
    std::vector<std::string> empty;
    for (const NamedPart& named : three) {
        notes.push_back(CoverageNote(named, words));
        if (!named.part->numbers.leq) empty.push_back(words("Period", named.theName));
    }
    if (!empty.empty()) {
        std::string which = empty.front();
        // Only the last name is joined with "and": three empty parts read "the day, the evening
        // and the night", two read "the day and the night".
        for (std::size_t i = 1; i < empty.size(); ++i)
            which += (i + 1 == empty.size() ? words("Period", SONARA4_TR_NOOP("Period", " and ")) : ", ") + empty[i];
        notes.push_back(FillArgs(words("Period", empty.size() == 1 ? SONARA4_TR_NOOP("Period", "no Lden: %1 holds no levels")
                                                                   : SONARA4_TR_NOOP("Period", "no Lden: %1 hold no levels")),
                                 {which}));
    }
    return notes;
}

bool IsValidDayEveningNight(const DayEveningNight& parts)
{
    for (const int h : {parts.dayStart, parts.eveningStart, parts.nightStart})
        if (h < 0 || h > 23) return false;
    const int day = HoursBetween(parts.dayStart, parts.eveningStart);
    const int evening = HoursBetween(parts.eveningStart, parts.nightStart);
    const int night = HoursBetween(parts.nightStart, parts.dayStart);
    // The sum of 24 rejects a wrong order: starts 7, 23, 19 give 16 + 20 + 12 = 48. Two equal
    // starts fail on the zero length instead.
    return day > 0 && evening > 0 && night > 0 && day + evening + night == 24;
}

LdenNumbers LdenOfPeriod(PeriodCalculator& calculator, TimePeriod period, const std::vector<TimePeriod>& exclusions,
                         const DayEveningNight& parts)
{
    LdenNumbers result;
    const double firstClock = calculator.Index().FirstClock();
    if (std::isnan(firstClock)) {
        result.noClockHours = true;
        result.notes = LdenNotes(result, KeptText);
        return result;
    }
    struct Part {
        DayPartNumbers* out;
        int from;
        int to;
    };
    const Part three[] = {{&result.day, parts.dayStart, parts.eveningStart},
                          {&result.evening, parts.eveningStart, parts.nightStart},
                          {&result.night, parts.nightStart, parts.dayStart}};
    bool anyEmpty = false;
    for (const Part& p : three) {
        const std::vector<TimePeriod> stretches = PartsOfDays(period, firstClock, p.from, HoursBetween(p.from, p.to));
        p.out->fromHour = p.from;
        p.out->toHour = p.to;
        for (const TimePeriod& s : stretches) p.out->spanSeconds += s.Length();
        // Stretches from several days go in together, so Leq is the energy mean over all their
        // levels and not a mean of daily values.
        p.out->numbers = calculator.NumbersOfParts(stretches, exclusions);
        if (stretches.empty()) p.out->numbers.period = {};
        anyEmpty = anyEmpty || !p.out->numbers.leq;
    }
    if (!anyEmpty) {
        // The weights are the nominal hours of the parts, not the time measured in them. With the
        // default parts and Ld 60, Le 55, Ln 50, each part comes to 60 dB after its penalty, so
        // Lden is 60.
        const double energy =
            HoursBetween(parts.dayStart, parts.eveningStart) * std::pow(10.0, *result.day.numbers.leq / 10.0) +
            HoursBetween(parts.eveningStart, parts.nightStart) *
                std::pow(10.0, (*result.evening.numbers.leq + parts.eveningPenalty) / 10.0) +
            HoursBetween(parts.nightStart, parts.dayStart) *
                std::pow(10.0, (*result.night.numbers.leq + parts.nightPenalty) / 10.0);
        result.lden = 10.0 * std::log10(energy / 24.0);
    }
    // Comes last, since LdenNotes reads the spans and levels filled in above.
    result.notes = LdenNotes(result, KeptText);
    return result;
}

}  // namespace sonara4
