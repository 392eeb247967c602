#include "analysis/period_numbers.h"

#include <cmath>

namespace sonara4 {

namespace {

std::string LevelsText(std::size_t count) { return std::to_string(count) + (count == 1 ? " level" : " levels"); }

void AddNotes(PeriodNumbers& numbers)
{
    if (numbers.levels == 0) {
        numbers.notes.push_back(numbers.excludedLevels == 0
                                    ? std::string("no levels in the period")
                                    : "all " + LevelsText(numbers.excludedLevels) + " of the period are excluded");
    }
    if (numbers.underRange > 0 && numbers.overRange > 0) {
        numbers.notes.push_back(LevelsText(numbers.underRange) + " under range and " + LevelsText(numbers.overRange) +
                                " over range: Leq is neither an upper nor a lower bound");
    } else if (numbers.underRange > 0) {
        numbers.notes.push_back(LevelsText(numbers.underRange) + " under range: Leq is an upper bound");
    } else if (numbers.overRange > 0) {
        numbers.notes.push_back(LevelsText(numbers.overRange) + " over range: Leq is a lower bound");
    }
}

}  // namespace

PeriodCalculator::PeriodCalculator(const HistoryLevels& history) : m_index(history), m_tally(m_index) {}

PeriodNumbers PeriodCalculator::Numbers(TimePeriod period, const std::vector<TimePeriod>& exclusions)
{
    return NumbersOfParts({period}, exclusions);
}

PeriodNumbers PeriodCalculator::NumbersOfParts(const std::vector<TimePeriod>& parts,
                                               const std::vector<TimePeriod>& exclusions)
{
    PeriodNumbers numbers;
    if (!parts.empty()) numbers.period = {parts.front().from, parts.back().to};
    const std::vector<TimePeriod> merged = MergedPeriods(exclusions);
    for (const TimePeriod& part : parts) {
        const PeriodRows rows = m_index.RowsIn(part, merged);
        for (const RowRun& run : rows.counted) m_tally.Add(run);
        for (const RowRun& run : rows.excluded) {
            const std::size_t levels = m_tally.LevelsIn(run);
            numbers.excludedLevels += levels;
            numbers.breaks += (run.end - run.begin) - levels;
        }
        numbers.breaks += rows.blockStartsInside;
    }
    const TallyNumbers tally = m_tally.Take();
    numbers.levels = tally.levels;
    numbers.underRange = tally.underRange;
    numbers.overRange = tally.overRange;
    numbers.breaks += tally.notALevel;
    numbers.durationSeconds = static_cast<double>(tally.levels) * m_index.StepSeconds();
    numbers.leq = tally.leq;
    if (tally.leq) numbers.sel = *tally.leq + 10.0 * std::log10(numbers.durationSeconds);
    numbers.lmax = tally.lmax;
    numbers.lmin = tally.lmin;
    numbers.l10 = tally.l10;
    numbers.l50 = tally.l50;
    numbers.l90 = tally.l90;
    if (!m_index.HasTimes()) numbers.notes.push_back("the report gives no time step: its levels have no times");
    AddNotes(numbers);
    return numbers;
}

}  // namespace sonara4
