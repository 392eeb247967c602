/*
 * Gathers the numbers of one or more stretches of time from the index and the tally, and words the
 * notes on them. Numbers is the case of a single stretch; NumbersOfParts adds the counted runs of
 * all stretches to one tally, takes the result once and only then writes the notes. The tally is
 * shared between calls and is emptied by each Take, so one calculator serves one call at a time.
 */
#include "analysis/period_numbers.h"

#include <cmath>

#include "base/translatable_text.h"

namespace sonara4 {

namespace {

std::string LevelsText(std::size_t count, UiTextTranslator words)
{
    const char* pattern = count == 1 ? SONARA4_TR_NOOP("Period", "%1 level") : SONARA4_TR_NOOP("Period", "%1 levels");
    return FillArgs(words("Period", pattern), {std::to_string(count)});
}

}  // namespace

// Returns the source text unchanged, so that stored notes can be compared or made anew in any
// language.
std::string KeptText(const char*, const char* text) { return text; }

std::vector<std::string> PeriodNotes(const PeriodNumbers& numbers, UiTextTranslator words)
{
    std::vector<std::string> notes;
    if (numbers.noTimeStep)
        notes.push_back(words("Period", SONARA4_TR_NOOP("Period", "the report gives no time step: its levels have no times")));
    // The excluded levels tell a period without levels from one whose levels were all taken out.
    if (numbers.levels == 0) {
        notes.push_back(numbers.excludedLevels == 0
                            ? words("Period", SONARA4_TR_NOOP("Period", "no levels in the period"))
                            : FillArgs(words("Period", SONARA4_TR_NOOP("Period", "all %1 of the period are excluded")),
                                       {LevelsText(numbers.excludedLevels, words)}));
    }
    // Levels out of range count at the limit. A level under range was really lower, so Leq can
    // only be too high, and the reverse holds over range; with both, the errors pull in opposite
    // directions.
    const std::string under = LevelsText(numbers.underRange, words);
    const std::string over = LevelsText(numbers.overRange, words);
    if (numbers.underRange > 0 && numbers.overRange > 0) {
        notes.push_back(FillArgs(
            words("Period",
                  SONARA4_TR_NOOP("Period", "%1 under range and %2 over range: Leq is neither an upper nor a lower bound")),
            {under, over}));
    } else if (numbers.underRange > 0) {
        notes.push_back(FillArgs(words("Period", SONARA4_TR_NOOP("Period", "%1 under range: Leq is an upper bound")), {under}));
    } else if (numbers.overRange > 0) {
        notes.push_back(FillArgs(words("Period", SONARA4_TR_NOOP("Period", "%1 over range: Leq is a lower bound")), {over}));
    }
    return notes;
}


// The tally keeps a reference to m_index and sizes its counters by it, so the index has to be
// built first.
PeriodCalculator::PeriodCalculator(const HistoryLevels& history) : m_index(history), m_tally(m_index) {}

PeriodNumbers PeriodCalculator::Numbers(TimePeriod period, const std::vector<TimePeriod>& exclusions)
{
    return NumbersOfParts({period}, exclusions);
}

PeriodNumbers PeriodCalculator::NumbersOfParts(const std::vector<TimePeriod>& parts,
                                               const std::vector<TimePeriod>& exclusions)
{
    PeriodNumbers numbers;
    // Spans the gaps between the parts as well. The parts must be in time order and must not
    // overlap, or rows would be counted twice.
    if (!parts.empty()) numbers.period = {parts.front().from, parts.back().to};
    // RowsIn needs sorted, disjoint exclusions; merging once here serves all parts.
    const std::vector<TimePeriod> merged = MergedPeriods(exclusions);
    for (const TimePeriod& part : parts) {
        const PeriodRows rows = m_index.RowsIn(part, merged);
        for (const RowRun& run : rows.counted) m_tally.Add(run);
        for (const RowRun& run : rows.excluded) {
            const std::size_t levels = m_tally.LevelsIn(run);
            numbers.excludedLevels += levels;
            // Rows in an excluded run that hold no level still count as breaks. The tally never
            // sees them, so they are not counted again below.
            numbers.breaks += (run.end - run.begin) - levels;
        }
        numbers.breaks += rows.blockStartsInside;
    }
    const TallyNumbers tally = m_tally.Take();
    numbers.levels = tally.levels;
    numbers.underRange = tally.underRange;
    numbers.overRange = tally.overRange;
    numbers.breaks += tally.notALevel;
    // The time actually counted, without pauses and exclusions, so it can be shorter than the
    // period.
    numbers.durationSeconds = static_cast<double>(tally.levels) * m_index.StepSeconds();
    numbers.leq = tally.leq;
    // Brings the energy of the counted time to one second: 60 dB over 100 s gives 80 dB. A Leq
    // exists only when levels were counted, which needs a step above 0, so the logarithm gets a
    // positive duration.
    if (tally.leq) numbers.sel = *tally.leq + 10.0 * std::log10(numbers.durationSeconds);
    numbers.lmax = tally.lmax;
    numbers.lmin = tally.lmin;
    numbers.l10 = tally.l10;
    numbers.l50 = tally.l50;
    numbers.l90 = tally.l90;
    numbers.noTimeStep = !m_index.HasTimes();
    // PeriodNotes reads the fields set above, noTimeStep among them, so it has to come last.
    numbers.notes = PeriodNotes(numbers, KeptText);
    return numbers;
}

}  // namespace sonara4
