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

// key and a clock time text, null when empty.
void KeyTime(JsonWriter& json, const char* key, const std::string& text)
{
    json.Key(key);
    if (text.empty())
        json.Null();
    else
        json.String(text);
}

// key and a number, null when there is none.
void KeyNumber(JsonWriter& json, const char* key, const std::optional<double>& value)
{
    json.Key(key);
    if (value)
        json.Double(*value);
    else
        json.Null();
}

void KeyLevelAtTime(JsonWriter& json, const char* key, const std::optional<LevelAtTime>& level)
{
    json.Key(key).BeginObject();
    KeyNumber(json, "db", level ? std::optional<double>(level->db) : std::nullopt);
    KeyTime(json, "time", level && !std::isnan(level->clock) ? ClockTimeText(level->clock) : std::string());
    KeyNumber(json, "time_s", level ? std::optional<double>(level->seconds) : std::nullopt);
    json.EndObject();
}

// The keys every period has, without the braces around them.
void JsonPeriodKeys(JsonWriter& json, const StatsResult& result, const PeriodNumbers& n)
{
    KeyTime(json, "from", TimeText(result, n.period.from));
    KeyTime(json, "to", TimeText(result, n.period.to));
    json.Key("from_s").Double(n.period.from).Key("to_s").Double(n.period.to);
    json.Key("duration_s").Double(n.durationSeconds);
    const std::pair<const char*, std::size_t> counts[] = {{"levels", n.levels},
                                                          {"excluded_levels", n.excludedLevels},
                                                          {"under_range", n.underRange},
                                                          {"over_range", n.overRange},
                                                          {"breaks", n.breaks}};
    for (const auto& [key, count] : counts) json.Key(key).Int(static_cast<long long>(count));
    KeyNumber(json, "leq_db", n.leq);
    KeyNumber(json, "sel_db", n.sel);
    KeyLevelAtTime(json, "lmax", n.lmax);
    KeyLevelAtTime(json, "lmin", n.lmin);
    KeyNumber(json, "l10_db", n.l10);
    KeyNumber(json, "l50_db", n.l50);
    KeyNumber(json, "l90_db", n.l90);
}

void KeyDayPart(JsonWriter& json, const char* key, const DayPartNumbers& part)
{
    json.Key(key).BeginObject().Key("from_hour").Int(part.fromHour).Key("to_hour").Int(part.toHour);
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
    json.Key("instrument").BeginObject();
    KeyNumber(json, "l10_db", Given(result.instrumentL10));
    KeyNumber(json, "l50_db", Given(result.instrumentL50));
    KeyNumber(json, "l90_db", Given(result.instrumentL90));
    json.EndObject();
    json.Key("exclusions").BeginArray();
    for (const ExcludedPeriodMark& e : result.exclusions) {
        json.BeginObject().Key("name").String(e.name);
        KeyTime(json, "from", TimeText(result, e.fromSeconds));
        KeyTime(json, "to", TimeText(result, e.toSeconds));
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
        json.Key("lden").BeginObject();
        KeyNumber(json, "ld_db", l.day.numbers.leq);
        KeyNumber(json, "le_db", l.evening.numbers.leq);
        KeyNumber(json, "ln_db", l.night.numbers.leq);
        KeyNumber(json, "lden_db", l.lden);
        KeyDayPart(json, "day", l.day);
        KeyDayPart(json, "evening", l.evening);
        KeyDayPart(json, "night", l.night);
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
