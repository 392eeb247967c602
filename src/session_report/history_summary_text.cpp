/*
 * Turns the numbers of a history summary into table columns, table rows and single texts. Each
 * column function has a row function that must give its cells in the same order, since the two are
 * matched by position only. A missing or non-finite level becomes "-". Times go through one rule:
 * a NaN first clock means there is no date, and seconds are shown instead.
 */
#include "session_report/history_summary_text.h"

#include <cmath>
#include <cstdio>

#include "data/clock_time.h"

namespace sonara4 {
namespace {

std::string Fixed(double value, int decimals)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Count(std::size_t value) { return std::to_string(value); }

// The instrument's values are plain doubles, with NaN for a value that is not there.
std::string Given(double value) { return std::isnan(value) ? std::string("-") : DecibelText(value); }

// The time of day of a clock time ("10:00:00"), or the seconds without a date.
std::string TimeOfDayText(double firstClock, double seconds)
{
    const std::string text = ReportTimeText(firstClock, seconds);
    const std::size_t blank = text.find(' ');
    // Without a date the text is like "12.0 s", and cutting at its blank would leave only "s", so
    // it is returned whole. With a date, "2024/05/12 10:30:05" gives "10:30:05".
    return std::isnan(firstClock) || blank == std::string::npos ? text : text.substr(blank + 1);
}

std::string DurationText(double seconds)
{
    // Rounding comes before the split, so that the seconds carry into minutes and hours: 3599.6
    // becomes 3600 and gives "1:00:00", never 60 seconds. Hours are not wrapped at 24.
    const long long whole = std::llround(seconds);
    char text[48];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

}  // namespace

std::string DecibelText(const std::optional<double>& value)
{
    // An infinite or NaN level counts as missing too, so neither reaches the printed number.
    return value && std::isfinite(*value) ? Fixed(*value, 1) + " dB" : std::string("-");
}

std::string ReportTimeText(double firstClock, double seconds)
{
    // firstClock and seconds are added directly, so both must count in seconds from the same
    // start.
    return std::isnan(firstClock) ? Fixed(seconds, 1) + " s" : ClockTimeText(firstClock + seconds);
}

std::string LevelAtTimeText(const std::optional<LevelAtTime>& level)
{
    if (!level) return "-";
    // The level brings its own clock time, so no first clock is needed here; its seconds serve
    // only when that clock is NaN.
    const std::string at = std::isnan(level->clock) ? Fixed(level->seconds, 1) + " s" : ClockTimeText(level->clock);
    return DecibelText(level->db) + " at " + at;
}

std::vector<FlowColumn> NumbersColumns(const HistorySummary& summary)
{
    std::vector<FlowColumn> columns{{"", 22, PrintAlign::Left}, {"All levels", 32, PrintAlign::Left}};
    // The same test adds the second period in NumbersRows; the two must agree, or a column would
    // lack its cells.
    if (summary.excluding) columns.push_back({"Marked periods excluded", 32, PrintAlign::Left});
    return columns;
}

std::vector<std::vector<std::string>> NumbersRows(const HistorySummary& summary)
{
    const QuantityNames& q = summary.names;
    // The pointers refer into summary, which outlives them here; no period is copied.
    std::vector<const PeriodNumbers*> periods{&summary.allLevels};
    if (summary.excluding) periods.push_back(&*summary.excluding);
    // A row is a name and a function that reads its text from a period. The lambdas capture
    // nothing, which lets them convert to plain function pointers. A new quantity needs only one
    // more entry in the list below.
    struct Quantity {
        std::string name;
        std::string (*text)(const PeriodNumbers&);
    };
    const Quantity quantities[] = {
        {"Duration", [](const PeriodNumbers& n) { return DurationText(n.durationSeconds); }},
        {"Levels counted", [](const PeriodNumbers& n) { return Count(n.levels); }},
        {"Levels excluded", [](const PeriodNumbers& n) { return Count(n.excludedLevels); }},
        {"Under / over range", [](const PeriodNumbers& n) { return Count(n.underRange) + " / " + Count(n.overRange); }},
        {"Breaks", [](const PeriodNumbers& n) { return Count(n.breaks); }},
        {q.leq, [](const PeriodNumbers& n) { return DecibelText(n.leq); }},
        {q.sel, [](const PeriodNumbers& n) { return DecibelText(n.sel); }},
        {q.lmax, [](const PeriodNumbers& n) { return LevelAtTimeText(n.lmax); }},
        {q.lmin, [](const PeriodNumbers& n) { return LevelAtTimeText(n.lmin); }},
        {q.l10, [](const PeriodNumbers& n) { return DecibelText(n.l10); }},
        {q.l50, [](const PeriodNumbers& n) { return DecibelText(n.l50); }},
        {q.l90, [](const PeriodNumbers& n) { return DecibelText(n.l90); }},
    };
    std::vector<std::vector<std::string>> rows;
    for (const Quantity& quantity : quantities) {
        std::vector<std::string> row{quantity.name};
        // One cell for each period, in the order of the columns: all levels first, then the levels
        // outside the marked periods.
        for (const PeriodNumbers* period : periods) row.push_back(quantity.text(*period));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string InstrumentPercentilesText(const HistorySummary& summary)
{
    return "L10 " + Given(summary.instrumentL10) + ", L50 " + Given(summary.instrumentL50) + ", L90 " +
           Given(summary.instrumentL90);
}

std::vector<FlowColumn> ExclusionColumns()
{
    return {{"Name", 24, PrintAlign::Left}, {"From", 22, PrintAlign::Left}, {"To", 22, PrintAlign::Left}};
}

std::vector<std::vector<std::string>> ExclusionRows(const HistorySummary& summary)
{
    std::vector<std::vector<std::string>> rows;
    // The marks hold seconds on the report's axis, so both ends need the first clock to become
    // times of day with a date.
    for (const ExcludedPeriodMark& e : summary.exclusions)
        rows.push_back({e.name.empty() ? std::string("(no name)") : e.name, ReportTimeText(summary.firstClock, e.fromSeconds),
                        ReportTimeText(summary.firstClock, e.toSeconds)});
    return rows;
}

std::vector<FlowColumn> HourlyColumns(const HistorySummary& summary)
{
    const QuantityNames& q = summary.names;
    // "To" can be narrow because HourlyRows gives it the time of day without the date: "10:00:00"
    // takes 8 of its 9 characters.
    std::vector<FlowColumn> columns{{"From", 20, PrintAlign::Left}, {"To", 9, PrintAlign::Left},
                                    {"Levels", 7, PrintAlign::Right}, {"Excl.", 6, PrintAlign::Right}};
    // The unit stands in the column title, so the cells hold bare numbers. SEL has no column here.
    for (const std::string* name : {&q.leq, &q.lmax, &q.lmin, &q.l10, &q.l50, &q.l90})
        columns.push_back({*name + " dB", 9, PrintAlign::Right});
    return columns;
}

std::vector<std::vector<std::string>> HourlyRows(const HistorySummary& summary)
{
    // Like DecibelText but without " dB", to suit the narrow columns.
    const auto db = [](const std::optional<double>& v) { return v && std::isfinite(*v) ? Fixed(*v, 1) : std::string("-"); };
    // Only the level of a maximum or minimum is shown; its time is dropped.
    const auto level = [&db](const std::optional<LevelAtTime>& l) { return db(l ? std::optional<double>(l->db) : std::nullopt); };
    std::vector<std::vector<std::string>> rows;
    for (const PeriodNumbers& h : summary.hours)
        rows.push_back({ReportTimeText(summary.firstClock, h.period.from), TimeOfDayText(summary.firstClock, h.period.to),
                        Count(h.levels), Count(h.excludedLevels), db(h.leq), level(h.lmax), level(h.lmin), db(h.l10),
                        db(h.l50), db(h.l90)});
    return rows;
}

}  // namespace sonara4
