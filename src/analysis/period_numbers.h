#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/level_index.h"
#include "analysis/level_tally.h"
#include "analysis/time_period.h"
#include "base/translatable_text.h"
#include "data/history_levels.h"

namespace sonara4 {

// The numbers of a period of a Leq history. A number that does not exist (a period without
// levels) is empty, never 0 or -inf.
struct PeriodNumbers {
    TimePeriod period;
    double durationSeconds = 0.0;   // T: the levels counted x the time step
    std::size_t levels = 0;          // levels counted (out-of-range ones included)
    std::size_t excludedLevels = 0;  // levels of the period inside an excluded period
    std::size_t underRange = 0;      // counted at the range's lower limit
    std::size_t overRange = 0;       // counted at the range's upper limit
    std::size_t breaks = 0;          // later blocks starting inside it, lines that are not levels
    std::optional<double> leq;       // 10 log10 of the time-weighted mean of 10^(L/10)
    std::optional<double> sel;       // Leq + 10 log10(T / 1 s)
    std::optional<LevelAtTime> lmax;
    std::optional<LevelAtTime> lmin;
    std::optional<double> l10, l50, l90;  // nearest rank, see percentile_rule.h
    bool noTimeStep = false;              // the report gives no time step: its levels have no times
    std::vector<std::string> notes;       // what the reader must know to read the numbers (PeriodNotes)
};

// The text itself (the words of files and of the command-line tool), in the form of a
// translator: PeriodNotes(numbers, KeptText) are the notes in English, with UiText in the
// user's language.
std::string KeptText(const char* context, const char* text);

// What the reader must know to read numbers (no levels, all excluded, levels out of range),
// in the words that words gives each text: KeptText for PeriodNumbers::notes, UiText on screen.
std::vector<std::string> PeriodNotes(const PeriodNumbers& numbers, UiTextTranslator words);

// The numbers of any period of one Leq history, with excluded periods. Prepared once per
// report (LevelIndex); each period then costs one pass over its own rows, so a moving band or
// an exclusion added or removed is recomputed at once. Keeps scratch counters: one caller at
// a time.
class PeriodCalculator {
public:
    explicit PeriodCalculator(const HistoryLevels& history);
    PeriodCalculator(const PeriodCalculator&) = delete;
    PeriodCalculator& operator=(const PeriodCalculator&) = delete;

    const LevelIndex& Index() const { return m_index; }

    // The levels whose slots start in period and in none of exclusions (in any order,
    // overlaps allowed).
    PeriodNumbers Numbers(TimePeriod period, const std::vector<TimePeriod>& exclusions);
    // The same over several disjoint parts counted together (a day part over several days);
    // the result's period runs from the first part's start to the last part's end.
    PeriodNumbers NumbersOfParts(const std::vector<TimePeriod>& parts, const std::vector<TimePeriod>& exclusions);

private:
    LevelIndex m_index;
    LevelTally m_tally;
};

}  // namespace sonara4
