/*
 * Turns the computed numbers of periods into labelled rows of text, and such rows into
 * tab-separated lines. PeriodNumbersRows lists the quantities once, each as a label with a
 * function that reads its value from a PeriodNumbers, then applies each function to every column,
 * so the values of a row stand in the order of the columns. A row carries two labels: the English
 * one, which NumbersRowsText writes, and a translated one for the screen.
 */
#include "analysis/period_numbers_rows.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "base/translatable_text.h"
#include "data/clock_time.h"

namespace sonara4 {

namespace {

constexpr const char* kNoNumber = "-";

std::string Fixed(double value, int decimals)
{
    // snprintf cuts a longer text to 47 characters and still ends it, so an enormous value cannot
    // overrun the buffer.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string Db(const std::optional<double>& value) { return value ? Fixed(*value, 1) : kNoNumber; }

std::string DbAt(const std::optional<LevelAtTime>& level) { return level ? Fixed(level->db, 1) : kNoNumber; }

// The label of the time a level was reached, e.g. "LAFmax at".
const char* const kTimeOfLevel = SONARA4_TR_NOOP("Period", "%1 at");

std::string TimeOfLevel(const std::string& level) { return FillArgs(kTimeOfLevel, {level}); }

}  // namespace

std::string AxisTimeText(double firstClock, double seconds)
{
    // Whole seconds show no decimals and others show three: 12 gives "12s", 12.5 gives "12.500s".
    if (std::isnan(firstClock)) return Fixed(seconds, seconds == std::floor(seconds) ? 0 : 3) + "s";
    return ClockTimeText(firstClock + seconds);
}

namespace {

// A row label in the user's language: "From", "Levels", "LAFmax at" ... translated, the
// quantity names themselves kept.
std::string ShownLabel(const std::string& label, const QuantityNames& names)
{
    // "LAFmax at" is put together at run time and is no translatable text itself; only its pattern
    // "%1 at" is. Building both possible labels again tells which name to put into the translated
    // pattern.
    for (const std::string& level : {names.lmax, names.lmin})
        if (label == TimeOfLevel(level)) return FillArgs(UiText("Period", kTimeOfLevel), {level});
    return UiText("Period", label.c_str());
}

}  // namespace

std::vector<NumbersRow> PeriodNumbersRows(const std::vector<const PeriodNumbers*>& columns,
                                          const QuantityNames& names, double firstClock)
{
    struct Quantity {
        std::string label;
        std::function<std::string(const PeriodNumbers&)> value;
        bool isTime = false;
    };
    // The order here is the order of the rows. The lambdas hold firstClock by reference, which is
    // sound because they are called only before this function returns.
    const std::vector<Quantity> quantities = {
        {SONARA4_TR_NOOP("Period", "From"),
            [&](const PeriodNumbers& n) { return AxisTimeText(firstClock, n.period.from); }, true},
        {SONARA4_TR_NOOP("Period", "To"), [&](const PeriodNumbers& n) { return AxisTimeText(firstClock, n.period.to); },
            true},
        {SONARA4_TR_NOOP("Period", "Duration (s)"), [](const PeriodNumbers& n) { return Fixed(n.durationSeconds, 1); }},
        {SONARA4_TR_NOOP("Period", "Levels"), [](const PeriodNumbers& n) { return std::to_string(n.levels); }},
        {SONARA4_TR_NOOP("Period", "Levels excluded"),
            [](const PeriodNumbers& n) { return std::to_string(n.excludedLevels); }},
        {SONARA4_TR_NOOP("Period", "Under range"), [](const PeriodNumbers& n) { return std::to_string(n.underRange); }},
        {SONARA4_TR_NOOP("Period", "Over range"), [](const PeriodNumbers& n) { return std::to_string(n.overRange); }},
        {SONARA4_TR_NOOP("Period", "Breaks"), [](const PeriodNumbers& n) { return std::to_string(n.breaks); }},
        {names.leq + " (dB)", [](const PeriodNumbers& n) { return Db(n.leq); }},
        {names.sel + " (dB)", [](const PeriodNumbers& n) { return Db(n.sel); }},
        {names.lmax + " (dB)", [](const PeriodNumbers& n) { return DbAt(n.lmax); }},
        {TimeOfLevel(names.lmax),
         [&](const PeriodNumbers& n) { return n.lmax ? AxisTimeText(firstClock, n.lmax->seconds) : kNoNumber; },
         true},
        {names.lmin + " (dB)", [](const PeriodNumbers& n) { return DbAt(n.lmin); }},
        {TimeOfLevel(names.lmin),
         [&](const PeriodNumbers& n) { return n.lmin ? AxisTimeText(firstClock, n.lmin->seconds) : kNoNumber; },
         true},
        {names.l10 + " (dB)", [](const PeriodNumbers& n) { return Db(n.l10); }},
        {names.l50 + " (dB)", [](const PeriodNumbers& n) { return Db(n.l50); }},
        {names.l90 + " (dB)", [](const PeriodNumbers& n) { return Db(n.l90); }},
    };
    std::vector<NumbersRow> rows;
    for (const Quantity& q : quantities) {
        // Without a clock time for the report's start (NaN), the From, To and "at" rows hold
        // seconds, so they are not marked as clock times.
        NumbersRow row{q.label, {}, q.isTime && !std::isnan(firstClock), ShownLabel(q.label, names)};
        // The pointers are followed without a test, so columns must hold no null. An empty list
        // gives rows with labels but no values.
        for (const PeriodNumbers* column : columns) row.values.push_back(q.value(*column));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string NumbersRowsText(const std::vector<std::string>& header, const std::vector<NumbersRow>& rows)
{
    auto line = [](const std::string& first, const std::vector<std::string>& rest) {
        std::string text = first;
        for (const std::string& field : rest) text += "\t" + field;
        return text + "\n";
    };
    std::string text;
    // The first header field stands above the labels and the others above the columns. The test
    // also protects begin() + 1, which needs at least one element.
    if (!header.empty()) text += line(header.front(), std::vector<std::string>(header.begin() + 1, header.end()));
    for (const NumbersRow& row : rows) text += line(row.label, row.values);
    return text;
}

}  // namespace sonara4
