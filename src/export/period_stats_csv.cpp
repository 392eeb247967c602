/*
 * Writes period statistics as CSV, with the same columns in every row. PrintStatsCsv chooses the
 * rows, CsvFields turns the numbers of one period into texts, and CsvLine quotes and joins them. A
 * value that is absent becomes an empty field, never a 0, so the columns stay aligned and a gap
 * cannot be taken for a measurement.
 */
#include "export/period_stats_csv.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "data/clock_time.h"
#include "export/csv_export_writer.h"

namespace sonara4 {

namespace {

std::string CsvNumber(const std::optional<double>& value)
{
    // NaN and infinity are treated like an absent value, since to_chars would write them as "nan"
    // or "inf".
    if (!value || !std::isfinite(*value)) return {};
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, *value).ptr);
}

constexpr const char* kCsvHeader =
    "period,from,to,duration_s,levels,excluded_levels,under_range,over_range,breaks,leq_db,sel_db,lmax_db,"
    "lmax_time,lmin_db,lmin_time,l10_db,l50_db,l90_db,notes";
// Must equal the number of names in kCsvHeader and of fields in CsvFields; the lden row is sized
// by it and puts its notes in the last field.
constexpr std::size_t kCsvColumns = 19;

std::string CsvLine(const std::vector<std::string>& fields)
{
    std::string line;
    // The comma goes before each field but the first, so empty fields still count: "a", "" and "b"
    // give a,,b.
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + CsvField(fields[i]);
    return line + "\n";
}

std::string NotesText(const std::vector<std::string>& notes)
{
    std::string text;
    // Notes are joined by a semicolon, so the separator itself does not force quotes around the
    // field.
    for (const std::string& note : notes) text += (text.empty() ? "" : "; ") + note;
    return text;
}

std::vector<std::string> CsvFields(const StatsResult& result, const char* kind, const PeriodNumbers& n)
{
    auto count = [](std::size_t value) { return std::to_string(value); };
    // A level and its time are separate fields: without a clock time the level is still written
    // and only the time is empty.
    auto db = [](const std::optional<LevelAtTime>& l) { return CsvNumber(l ? std::optional<double>(l->db) : std::nullopt); };
    auto time = [](const std::optional<LevelAtTime>& l) {
        return l && !std::isnan(l->clock) ? ClockTimeText(l->clock) : std::string();
    };
    // The order here is the order of the names in kCsvHeader; a new column has to be added at the
    // same position in both, and the fixed indexes of the lden row checked.
    return {kind, StatsTimeText(result, n.period.from), StatsTimeText(result, n.period.to), CsvNumber(n.durationSeconds),
            count(n.levels), count(n.excludedLevels), count(n.underRange), count(n.overRange), count(n.breaks),
            CsvNumber(n.leq), CsvNumber(n.sel), db(n.lmax), time(n.lmax), db(n.lmin), time(n.lmin), CsvNumber(n.l10),
            CsvNumber(n.l50), CsvNumber(n.l90), NotesText(n.notes)};
}

}  // namespace

std::string StatsTimeText(const StatsResult& result, double seconds)
{
    // Period bounds count seconds from the report's first start, so adding that start's clock time
    // gives the time of day: a start at 10:00:00 and 90 seconds give 10:01:30.
    return std::isnan(result.firstClock) ? std::string() : ClockTimeText(result.firstClock + seconds);
}

void PrintStatsCsv(const StatsResult& result, std::ostream& out)
{
    out << kCsvHeader << '\n' << CsvLine(CsvFields(result, "whole", result.whole));
    // An absent list of hours adds no rows, and neither does an empty one.
    if (result.hours)
        for (const PeriodNumbers& hour : *result.hours) out << CsvLine(CsvFields(result, "hour", hour));
    if (result.lden) {
        const LdenNumbers& l = *result.lden;
        out << CsvLine(CsvFields(result, "day", l.day.numbers)) << CsvLine(CsvFields(result, "evening", l.evening.numbers))
            << CsvLine(CsvFields(result, "night", l.night.numbers));
        // Lden is no period's Leq: its row holds the period's bounds, the value and the notes.
        std::vector<std::string> row(kCsvColumns);
        row[0] = "lden";
        row[1] = StatsTimeText(result, result.whole.period.from);
        row[2] = StatsTimeText(result, result.whole.period.to);
        // Index 9 is leq_db, the tenth name in the header. The duration, the counts and the other
        // levels of this row stay empty.
        row[9] = CsvNumber(l.lden);
        row[kCsvColumns - 1] = NotesText(l.notes);
        out << CsvLine(row);
    }
}

}  // namespace sonara4
