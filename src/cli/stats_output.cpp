/*
 * Turns the finished numbers of a stats run into one line of JSON. PrintStatsJson opens the root
 * object, and small helpers append their keys to the same JsonWriter, so the order of the calls is
 * the order of the keys. The whole period and the clock hours go through the same helper and
 * therefore have the same number keys. A missing value reaches this code as an empty optional, an
 * empty text or a NaN, and all three end as null, so that those keys stay present. The stream is
 * written to once, after the root object is closed.
 */
#include "cli/stats_output.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/percentile_rule.h"
#include "base/json_writer.h"
#include "data/clock_time.h"

namespace sonara4::cli {

namespace {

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
    // The test asks whether a value is present, not whether it differs from zero, so a level of 0
    // dB is written as a number.
    if (value)
        json.Double(*value);
    else
        json.Null();
}

// Writes the object even when there is no level, with its three members null, so a reader can look
// up "db" without first testing for the object.
void KeyLevelAtTime(JsonWriter& json, const char* key, const std::optional<LevelAtTime>& level)
{
    json.Key(key).BeginObject();
    KeyNumber(json, "db", level ? std::optional<double>(level->db) : std::nullopt);
    // A level can have a position in the report and still no clock time, when the report's start
    // has no date. Then "time" is null while "time_s" keeps its number.
    KeyTime(json, "time", level && !std::isnan(level->clock) ? ClockTimeText(level->clock) : std::string());
    KeyNumber(json, "time_s", level ? std::optional<double>(level->seconds) : std::nullopt);
    json.EndObject();
}

// The keys every period has, without the braces around them.
void JsonPeriodKeys(JsonWriter& json, const StatsResult& result, const PeriodNumbers& n)
{
    // Each end is given twice: as a clock text, which may be null, and as seconds from the
    // report's start, which is there in any case.
    KeyTime(json, "from", StatsTimeText(result, n.period.from));
    KeyTime(json, "to", StatsTimeText(result, n.period.to));
    json.Key("from_s").Double(n.period.from).Key("to_s").Double(n.period.to);
    json.Key("duration_s").Double(n.durationSeconds);
    // The order of this table is the order of the keys in the output.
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

// Describes how well a part of the day is covered, not how loud it was; PrintStatsJson writes the
// part's Leq beside this object. "period_s" is the part's span and "duration_s" the time counted
// in it, so 14400 against 3600 means that a quarter was counted.
void KeyDayPart(JsonWriter& json, const char* key, const DayPartNumbers& part)
{
    json.Key(key).BeginObject().Key("from_hour").Int(part.fromHour).Key("to_hour").Int(part.toHour);
    json.Key("period_s").Double(part.spanSeconds).Key("duration_s").Double(part.numbers.durationSeconds);
    json.Key("levels").Int(static_cast<long long>(part.numbers.levels));
    json.Key("excluded_levels").Int(static_cast<long long>(part.numbers.excludedLevels));
    json.EndObject();
}

// The instrument's percentiles are plain doubles with NaN for "none". This changes them to the
// optional that KeyNumber expects.
std::optional<double> Given(double value) { return std::isnan(value) ? std::nullopt : std::optional<double>(value); }

}  // namespace

void PrintStatsJson(const StatsResult& result, std::ostream& out)
{
    JsonWriter json;
    json.BeginObject().Key("section").Int(result.section);
    // No object is opened around these keys: the whole period's numbers sit directly in the root,
    // while each hour below gets braces of its own.
    JsonPeriodKeys(json, result, result.whole);
    json.Key("percentile_rule").String(PercentileRuleText());
    // The result is const, so the notes are copied before those of the day parts are put after
    // them. The reader finds both in one list.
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
        // The name is written as it is, so an exclusion typed on the command line shows "" here
        // and not null.
        json.BeginObject().Key("name").String(e.name);
        KeyTime(json, "from", StatsTimeText(result, e.fromSeconds));
        KeyTime(json, "to", StatsTimeText(result, e.toSeconds));
        json.Key("from_s").Double(e.fromSeconds).Key("to_s").Double(e.toSeconds).EndObject();
    }
    json.EndArray();
    // Without --hourly the key is left out. When hours were asked for and none was found, the key
    // is there with an empty array.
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
        // Each of the four can be null by itself: a day part without levels has no Leq, and Lden
        // exists only when its own optional holds a value.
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

}  // namespace sonara4::cli
