#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/period_numbers.h"

namespace sonara4 {

// The parts of the day for Ld, Le, Ln and Lden: each starts at a whole clock hour and runs
// to the start of the next (day, evening, night around the clock), with the penalties
// added to the evening and the night.
struct DayEveningNight {
    int dayStart = 7;
    int eveningStart = 19;
    int nightStart = 23;
    double eveningPenalty = 5.0;
    double nightPenalty = 10.0;
};

// Whether the three starts are hours 0..23 in the order day, evening, night around the
// clock, each part at least an hour long.
bool IsValidDayEveningNight(const DayEveningNight& parts);

// One part of the day over a period: its hours, how much of the period falls in it and
// the numbers of its levels (Ld, Le or Ln is numbers.leq).
struct DayPartNumbers {
    int fromHour = 0;
    int toHour = 0;
    double spanSeconds = 0.0;  // time of the period that lies in this part of the day
    PeriodNumbers numbers;
};

struct LdenNumbers {
    DayPartNumbers day, evening, night;
    // 10 log10((hd 10^(Ld/10) + he 10^((Le + 5)/10) + hn 10^((Ln + 10)/10)) / 24), hd, he, hn
    // the hours of each part; only when all three parts hold levels.
    std::optional<double> lden;
    bool noClockHours = false;       // the report's start has no readable date
    std::vector<std::string> notes;  // the coverage of each part, and why Lden is missing (LdenNotes)
};

// The coverage of each part and why Lden is missing, in the words that words gives each text
// (KeptText for LdenNumbers::notes, UiText on screen).
std::vector<std::string> LdenNotes(const LdenNumbers& lden, UiTextTranslator words);

// Ld, Le, Ln and Lden of the levels of period (less exclusions), the parts cut on the
// report's clock. Without a readable start date there are no clock hours: nothing but a note.
LdenNumbers LdenOfPeriod(PeriodCalculator& calculator, TimePeriod period, const std::vector<TimePeriod>& exclusions,
                         const DayEveningNight& parts = {});

}  // namespace sonara4
