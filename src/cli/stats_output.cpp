#include "cli/stats_output.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/percentile_rule.h"
#include "cli/json_writer.h"
#include "data/clock_time.h"
#include "export/csv_export_writer.h"

namespace sonara4::cli {

namespace {

// A time of the report's axis as a clock time text; empty without a date.
std::string TimeText(const StatsResult& result, double seconds)
{
    return std::isnan(result.firstClock) ? std::string() : ClockTimeText(result.firstClock + seconds);
}

void JsonTime(JsonWriter& json, const std::string& text)
{
    if (text.empty())
        json.Null();
    else
        json.String(text);
}

void JsonNumber(JsonWriter& json, const std::optional<double>& value)
{
    if (value)
        json.Double(*value);
    else
        json.Null();
}

void JsonLevelAtTime(JsonWriter& json, const std::optional<LevelAtTime>& level)
{
    json.BeginObject().Key("db");
    JsonNumber(json, level ? std::optional<double>(level->db) : std::nullopt);
    json.Key("time");
    JsonTime(json, level && !std::isnan(level->clock) ? ClockTimeText(level->clock) : std::string());
    json.Key("time_s");
    JsonNumber(json, level ? std::optional<double>(level->seconds) : std::nullopt);
    json.EndObject();
}

// The keys every period has, without the braces around them.
void JsonPeriodKeys(JsonWriter& json, const StatsResult& result, const PeriodNumbers& n)
{
    json.Key("from");
    JsonTime(json, TimeText(result, n.period.from));
    json.Key("to");
    JsonTime(json, TimeText(result, n.period.to));
    json.Key("from_s").Double(n.period.from).Key("to_s").Double(n.period.to);
    json.Key("duration_s").Double(n.durationSeconds);
    json.Key("levels").Int(static_cast<long long>(n.levels));
    json.Key("excluded_levels").Int(static_cast<long long>(n.excludedLevels));
    json.Key("under_range").Int(static_cast<long long>(n.underRange));
    json.Key("over_range").Int(static_cast<long long>(n.overRange));
    json.Key("breaks").Int(static_cast<long long>(n.breaks));
    json.Key("leq_db");
    JsonNumber(json, n.leq);
    json.Key("sel_db");
    JsonNumber(json, n.sel);
    json.Key("lmax");
    JsonLevelAtTime(json, n.lmax);
    json.Key("lmin");
    JsonLevelAtTime(json, n.lmin);
    json.Key("l10_db");
    JsonNumber(json, n.l10);
    json.Key("l50_db");
    JsonNumber(json, n.l50);
    json.Key("l90_db");
    JsonNumber(json, n.l90);
}

void JsonDayPart(JsonWriter& json, const DayPartNumbers& part)
{
    json.BeginObject().Key("from_hour").Int(part.fromHour).Key("to_hour").Int(part.toHour);
    json.Key("period_s").Double(part.spanSeconds).Key("duration_s").Double(part.numbers.durationSeconds);
    json.Key("levels").Int(static_cast<long long>(part.numbers.levels));
    json.Key("excluded_levels").Int(static_cast<long long>(part.numbers.excludedLevels));
    json.EndObject();
}

std::optional<double> Given(double value) { return std::isnan(value) ? std::nullopt : std::optional<double>(value); }

std::string CsvNumber(const std::optional<double>& value)
{
    if (!value || !std::isfinite(*value)) return {};
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, *value).ptr);
}

constexpr const char* kCsvHeader =
    "period,from,to,duration_s,levels,excluded_levels,under_range,over_range,breaks,leq_db,sel_db,lmax_db,"
    "lmax_time,lmin_db,lmin_time,l10_db,l50_db,l90_db,notes";
constexpr std::size_t kCsvColumns = 19;

std::string CsvLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + CsvField(fields[i]);
    return line + "\n";
}

std::string NotesText(const std::vector<std::string>& notes)
{
    std::string text;
    for (const std::string& note : notes) text += (text.empty() ? "" : "; ") + note;
    return text;
}

std::vector<std::string> CsvFields(const StatsResult& result, const char* kind, const PeriodNumbers& n)
{
    auto count = [](std::size_t value) { return std::to_string(value); };
    auto db = [](const std::optional<LevelAtTime>& l) { return CsvNumber(l ? std::optional<double>(l->db) : std::nullopt); };
    auto time = [](const std::optional<LevelAtTime>& l) {
        return l && !std::isnan(l->clock) ? ClockTimeText(l->clock) : std::string();
    };
    return {kind, TimeText(result, n.period.from), TimeText(result, n.period.to), CsvNumber(n.durationSeconds),
            count(n.levels), count(n.excludedLevels), count(n.underRange), count(n.overRange), count(n.breaks),
            CsvNumber(n.leq), CsvNumber(n.sel), db(n.lmax), time(n.lmax), db(n.lmin), time(n.lmin), CsvNumber(n.l10),
            CsvNumber(n.l50), CsvNumber(n.l90), NotesText(n.notes)};
}

}  // namespace

void PrintStatsJson(const StatsResult& result, std::ostream& out)
{
    JsonWriter json;
    json.BeginObject().Key("section").Int(result.section);
    JsonPeriodKeys(json, result, result.whole);
    json.Key("percentile_rule").String(PercentileRuleText());
    std::vector<std::string> notes = result.whole.notes;
    if (result.lden) notes.insert(notes.end(), result.lden->notes.begin(), result.lden->notes.end());
    json.Key("notes").StringArray(notes);
    const QuantityNames& q = result.names;
    json.Key("names").BeginObject().Key("leq").String(q.leq).Key("sel").String(q.sel).Key("lmax").String(q.lmax);
    json.Key("lmin").String(q.lmin).Key("l10").String(q.l10).Key("l50").String(q.l50).Key("l90").String(q.l90);
    json.EndObject();
    json.Key("instrument").BeginObject().Key("l10_db");
    JsonNumber(json, Given(result.instrumentL10));
    json.Key("l50_db");
    JsonNumber(json, Given(result.instrumentL50));
    json.Key("l90_db");
    JsonNumber(json, Given(result.instrumentL90));
    json.EndObject();
    json.Key("exclusions").BeginArray();
    for (const ExcludedPeriodMark& e : result.exclusions) {
        json.BeginObject().Key("name").String(e.name).Key("from");
        JsonTime(json, TimeText(result, e.fromSeconds));
        json.Key("to");
        JsonTime(json, TimeText(result, e.toSeconds));
        json.Key("from_s").Double(e.fromSeconds).Key("to_s").Double(e.toSeconds).EndObject();
    }
    json.EndArray();
    if (result.hours) {
        json.Key("hours").BeginArray();
        for (const PeriodNumbers& hour : *result.hours) {
            json.BeginObject();
            JsonPeriodKeys(json, result, hour);
            json.Key("notes").StringArray(hour.notes).EndObject();
        }
        json.EndArray();
    }
    if (result.lden) {
        const LdenNumbers& l = *result.lden;
        json.Key("lden").BeginObject().Key("ld_db");
        JsonNumber(json, l.day.numbers.leq);
        json.Key("le_db");
        JsonNumber(json, l.evening.numbers.leq);
        json.Key("ln_db");
        JsonNumber(json, l.night.numbers.leq);
        json.Key("lden_db");
        JsonNumber(json, l.lden);
        json.Key("day");
        JsonDayPart(json, l.day);
        json.Key("evening");
        JsonDayPart(json, l.evening);
        json.Key("night");
        JsonDayPart(json, l.night);
        json.EndObject();
    }
    json.EndObject();
    out << json.Text() << '\n';
}

void PrintStatsCsv(const StatsResult& result, std::ostream& out)
{
    out << kCsvHeader << '\n' << CsvLine(CsvFields(result, "whole", result.whole));
    if (result.hours)
        for (const PeriodNumbers& hour : *result.hours) out << CsvLine(CsvFields(result, "hour", hour));
    if (result.lden) {
        const LdenNumbers& l = *result.lden;
        out << CsvLine(CsvFields(result, "day", l.day.numbers)) << CsvLine(CsvFields(result, "evening", l.evening.numbers))
            << CsvLine(CsvFields(result, "night", l.night.numbers));
        // Lden is no period's Leq: its row holds the period's bounds, the value and the notes.
        std::vector<std::string> row(kCsvColumns);
        row[0] = "lden";
        row[1] = TimeText(result, result.whole.period.from);
        row[2] = TimeText(result, result.whole.period.to);
        row[9] = CsvNumber(l.lden);
        row[kCsvColumns - 1] = NotesText(l.notes);
        out << CsvLine(row);
    }
}

}  // namespace sonara4::cli
