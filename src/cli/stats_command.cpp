// sonara4-cli stats: the numbers of a period of a Leq history (Leq, SEL, Lmax, Lmin, L10,
// L50, L90), with excluded periods, per clock hour and as Ld, Le, Ln and Lden.
#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "analysis/hourly_numbers.h"
#include "analysis/period_time_text.h"
#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_report_source.h"
#include "cli/stats_output.h"
#include "data/dump_frame.h"
#include "data/marks_file.h"
#include "data/report_kind.h"

namespace sonara4::cli {
namespace {

// The usage errors and the command's registration share this text. The option names and defaults
// in it are typed by hand and must be kept in step with ParseArgs and the Value calls in RunStats.
const char* const kUsage =
    "Usage: sonara4-cli stats FILE --section N [--from T] [--to T] [--exclude T1-T2 ...]\n"
    "                         [--hourly] [--lden [--lden-hours D,E,N]] [--no-marks]\n"
    "                         [--revision new|old] --json|--csv\n"
    "\n"
    "The numbers of a period of the Leq history in report (section) N: Leq, SEL, Lmax and\n"
    "Lmin with their times, L10, L50 and L90, the time and the levels counted, the levels\n"
    "excluded, under and over the measuring range, and the breaks.\n"
    "  --section N         section number, from 1 (a Leq history and statistics report)\n"
    "  --from T, --to T    the period [from, to) (default: the whole report); a level belongs\n"
    "                      to it when the start of its time step does. T is one of\n"
    "                        HH:MM:SS             its first occurrence at or after the\n"
    "                                             report's start\n"
    "                        YYYY/MM/DD HH:MM:SS  a clock time (quote the space)\n"
    "                        123.5s               seconds from the report's first start\n"
    "  --exclude T1-T2     leave out the levels of [T1, T2); may be given again\n"
    "  --hourly            add \"hours\": the numbers of each clock hour that holds levels\n"
    "  --lden              add \"lden\": Ld, Le, Ln (day 07-19, evening 19-23, night 23-07) and\n"
    "                      Lden with 5 and 10 dB for the evening and the night, only when\n"
    "                      all three hold levels; their coverage goes to the notes\n"
    "  --lden-hours D,E,N  the hours at which day, evening and night start (default 7,19,23)\n"
    "  --no-marks          leave out the excluded periods of FILE.marks (taken by default)\n"
    "  --revision new|old  instrument revision of the file (default new): measuring range\n"
    "  --json              one JSON object: section, from, to (YYYY/MM/DD HH:MM:SS), from_s,\n"
    "                      to_s, duration_s, levels, excluded_levels, under_range,\n"
    "                      over_range, breaks, leq_db, sel_db, lmax and lmin ({db, time,\n"
    "                      time_s}), l10_db, l50_db, l90_db, percentile_rule, notes, names,\n"
    "                      instrument (its own L10, L50, L90), exclusions; null where a\n"
    "                      number does not exist\n"
    "  --csv               a header line and one row per period: the whole period first,\n"
    "                      then the hours, then day, evening, night and lden\n"
    "Levels under or over the measuring range count at the range's limit and are named in\n"
    "the notes. LN is found by nearest rank (see percentile_rule).\n"
    "Exit codes: 0 done, 1 error (file, section, a report that is no Leq history, an\n"
    "unreadable marks file), 2 usage error (options, times).\n";

// The values of a repeatable option ("--name V" or "--name=V"), taken out of args.
std::vector<std::string> TakeRepeated(std::vector<std::string>& args, const std::string& name, bool& missing)
{
    std::vector<std::string> values, rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            // The option as the last argument has no value. The flag is only ever set here, never
            // cleared, so the caller must start it at false.
            if (i + 1 >= args.size()) missing = true;
            else values.push_back(args[++i]);
        } else if (args[i].rfind(name + "=", 0) == 0) {
            // "--exclude=" gives an empty value, which RunStats later refuses because it holds no
            // dash.
            values.push_back(args[i].substr(name.size() + 1));
        } else {
            rest.push_back(args[i]);
        }
    }
    // What remains keeps its order and no longer holds the option, so ParseArgs does not need to
    // know it.
    args = rest;
    return values;
}

// "D,E,N": three whole hours.
std::optional<DayEveningNight> ParseLdenHours(const std::string& text)
{
    DayEveningNight parts;
    // The pointers follow the order of the text, which lets one loop fill the three fields:
    // "7,19,23" sets dayStart 7, eveningStart 19 and nightStart 23.
    int* const hours[] = {&parts.dayStart, &parts.eveningStart, &parts.nightStart};
    std::size_t at = 0;
    for (int k = 0; k < 3; ++k) {
        // The third part runs to the end of the text instead of to a comma. A fourth number
        // therefore stays in it, as in "7,19,23,5", where "23,5" fails the length check.
        const std::size_t comma = k < 2 ? text.find(',', at) : text.size();
        if (comma == std::string::npos) return std::nullopt;
        const std::string hour = text.substr(at, comma - at);
        // At most two digits and nothing else get through, so stoi can neither throw nor overflow,
        // and signs and spaces are refused.
        if (hour.empty() || hour.size() > 2 || hour.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        *hours[k] = std::stoi(hour);
        at = comma + 1;
    }
    // The loop checks only the form of the numbers; their range and order are judged here, on the
    // three together.
    return IsValidDayEveningNight(parts) ? std::optional(parts) : std::nullopt;
}

// The instrument's own L10, L50 and L90 of the report, from its statistics table's header.
void ReadInstrumentPercentiles(const LoadedReport& loaded, Revision revision, StatsResult& result)
{
    Report statistics;
    // The section is read a second time because the report already loaded is its Leq history,
    // while these values stand in the header of another table of the same section. Revision and
    // model must be those of the first reading.
    LoadReport(loaded.path, loaded.section, kStatisticsTable, ParseContext{revision, loaded.model}, statistics);
    result.instrumentL10 = statistics.header.l10;
    result.instrumentL50 = statistics.header.l50;
    result.instrumentL90 = statistics.header.l90;
}

// Works in a fixed order: options that need no file, then the report, then the times, which can
// only be understood once the report's start is known, then the marks, and last the numbers. This
// is why a wrong --from is reported as a usage error only after the file has been loaded. Nothing
// goes to standard output before all the numbers are ready, so the error returns here leave it
// empty.
int RunStats(const std::vector<std::string>& arguments)
{
    // TakeRepeated removes arguments from the list, so it works on a copy.
    std::vector<std::string> args = arguments;
    bool excludeMissing = false;
    const std::vector<std::string> excludeTexts = TakeRepeated(args, "--exclude", excludeMissing);
    if (excludeMissing) return UsageError("stats", "option --exclude needs a value", kUsage);
    std::string error;
    const auto parsed = ParseArgs(args, {"--section", "--from", "--to", "--revision", "--lden-hours"},
                                  {"--hourly", "--lden", "--no-marks", "--json", "--csv"}, error);
    if (!parsed) return UsageError("stats", error, kUsage);
    // The two are equal when both are given and when neither is, so one comparison refuses both
    // cases.
    if (parsed->Has("--json") == parsed->Has("--csv"))
        return UsageError("stats", "one of --json and --csv is required", kUsage);
    DayEveningNight dayParts;
    // The hours are checked even without --lden, where they have no further use. Without this
    // option dayParts keeps its own defaults.
    if (parsed->Has("--lden-hours")) {
        const auto hours = ParseLdenHours(parsed->Value("--lden-hours"));
        if (!hours)
            return UsageError("stats", "--lden-hours must be D,E,N: hours 0 to 23 in the order day, evening, night",
                              kUsage);
        dayParts = *hours;
    }

    int exitCode = kExitOk;
    const auto loaded = LoadReportFromArgs("stats", *parsed, kUsage, exitCode);
    // LoadReportFromArgs chooses the exit code, as it can fail on the options as well as on the
    // file.
    if (!loaded) return exitCode;
    const Revision revision = *ParseRevision(parsed->Value("--revision", "new"));
    if (loaded->report.kind != ReportKind::LeqHistory) {
        std::cerr << "sonara4-cli stats: section " << loaded->section << " is no Leq history (program "
                  << loaded->report.program << ")\n";
        return kExitFailure;
    }
    const HistoryLevels& history = loaded->report.history;
    PeriodCalculator calculator(history);
    const LevelIndex& index = calculator.Index();
    // Periods are compared in seconds from the report's start. Without a time step a level has no
    // such position, and neither a period nor an exclusion could be applied.
    if (!index.HasTimes()) {
        std::cerr << "sonara4-cli stats: section " << loaded->section
                  << " gives no time step, so its levels have no times\n";
        return kExitFailure;
    }

    StatsResult result;
    result.section = loaded->section;
    result.firstClock = index.FirstClock();
    // The period starts as the whole report and each option given replaces one end, so --from
    // alone runs to the report's end.
    TimePeriod period = index.Whole();
    for (const char* option : {"--from", "--to"}) {
        if (!parsed->Has(option)) continue;
        // Both texts are resolved against the report's start, not against each other. In a report
        // that starts at 22:00:00, --from 23:00:00 is 3600 s and --to 01:00:00 is 10800 s, so a
        // period over midnight needs no date.
        const auto seconds = ReportSecondsOfText(parsed->Value(option), result.firstClock, error);
        if (!seconds) return UsageError("stats", std::string(option) + ": " + error, kUsage);
        (option[2] == 'f' ? period.from : period.to) = *seconds;
    }
    // Only a period the user has changed is checked; the report's own whole period passes as it
    // is. The negated comparison also refuses an end that equals the start.
    if ((parsed->Has("--from") || parsed->Has("--to")) && !(period.from < period.to))
        return UsageError("stats", "the period must end after it starts", kUsage);
    for (const std::string& text : excludeTexts) {
        // Exactly one dash is allowed, since the times are written with colons, slashes and
        // spaces: "10:00:00-10:05:00" splits at index 8.
        const std::size_t dash = text.find('-');
        if (dash == std::string::npos || text.find('-', dash + 1) != std::string::npos)
            return UsageError("stats", "--exclude must be T1-T2, not '" + text + "'", kUsage);
        const auto from = ReportSecondsOfText(text.substr(0, dash), result.firstClock, error);
        // The second time is read only when the first was good. This keeps the first one's error
        // text, and the single test of to covers both failures.
        const auto to = from ? ReportSecondsOfText(text.substr(dash + 1), result.firstClock, error) : std::nullopt;
        if (!to) return UsageError("stats", "--exclude: " + error, kUsage);
        if (!(*from < *to)) return UsageError("stats", "--exclude " + text + " must end after it starts", kUsage);
        // Periods typed on the command line have no name; the empty one sets them apart from named
        // marks in the output.
        result.exclusions.push_back({"", *from, *to});
    }
    std::string setAsideNote;
    if (!parsed->Has("--no-marks")) {
        const MarksReadResult marks = ReadMarksFile(MarksFilePath(loaded->path));
        // An unreadable marks file stops the command, because numbers without its exclusions would
        // look complete while counting levels the user had left out.
        if (marks.outcome == MarksReading::Unreadable) {
            std::cerr << "sonara4-cli stats: " << marks.problem << " (--no-marks leaves the marks out)\n";
            return kExitFailure;
        }
        const ReportMarksMatch match = MarksOfReport(marks.marks, loaded->section, history);
        if (match.setAside) {
            // The note is held back in a variable because result.whole is assigned as a whole
            // further down, which would wipe out a note added now.
            setAsideNote = "the marks of section " + std::to_string(loaded->section) +
                           " were made for other data and are set aside";
            std::cerr << "sonara4-cli stats: " << setAsideNote << '\n';
        }
        // The marks are added to the typed periods and do not replace them; in the output the
        // typed ones come first.
        if (match.marks)
            result.exclusions.insert(result.exclusions.end(), match.marks->exclusions.begin(),
                                     match.marks->exclusions.end());
    }

    // The calculator takes bare periods, while result.exclusions keeps the names for the output.
    // The list is built once and shared by the whole period, the hours and the day parts, so that
    // all of them leave out the same levels.
    std::vector<TimePeriod> exclusions;
    for (const ExcludedPeriodMark& e : result.exclusions) exclusions.push_back({e.fromSeconds, e.toSeconds});
    result.whole = calculator.Numbers(period, exclusions);
    if (!setAsideNote.empty()) result.whole.notes.push_back(setAsideNote);
    if (parsed->Has("--hourly")) {
        result.hours = HourlyNumbers(calculator, period, exclusions);
        // A NaN start means that the report gives no usable date. Clock hours cannot be placed
        // then, and the note tells the reader why they are missing.
        if (std::isnan(result.firstClock))
            result.whole.notes.push_back("the report's start has no readable date: no clock hours");
    }
    if (parsed->Has("--lden")) result.lden = LdenOfPeriod(calculator, period, exclusions, dayParts);
    result.names = NamesWithWeighting({});  // a Leq history's header names no weighting
    ReadInstrumentPercentiles(*loaded, revision, result);

    // The check at the top lets exactly one of the two formats through, so else means --csv.
    if (parsed->Has("--json"))
        PrintStatsJson(result, std::cout);
    else
        PrintStatsCsv(result, std::cout);
    return kExitOk;
}

const CommandRegistration kRegistration({"stats", "the numbers of a period of a Leq history", kUsage, RunStats});

}  // namespace
}  // namespace sonara4::cli
