// sonara4-cli export: the values of one report as a spreadsheet workbook or CSV file.
#include <iostream>

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_report_source.h"
#include "export/export_file.h"
#include "export/export_intervals.h"
#include "export/export_rows.h"

namespace sonara4::cli {
namespace {

const char* const kUsage =
    "Usage: sonara4-cli export FILE --section N [--mode history|statistics] -o OUT.xlsx|OUT.csv\n"
    "                          [--interval K] [--revision new|old] [--force] [--format xlsx|csv]\n"
    "\n"
    "Writes the values of report (section) N of a session file as the desktop program's\n"
    "\"Export to Excel\" does: a workbook (.xlsx) or a CSV file whose first row names the\n"
    "columns with their units; a Leq history gives every level its date-time (a date-time\n"
    "cell, or YYYY/MM/DD HH:MM:SS in CSV) and its level in dB.\n"
    "  --section N         section number, from 1\n"
    "  --mode M            Leq history and statistics report: history (default) or statistics\n"
    "  -o, --output OUT    the file to write; .xlsx or .csv, or - for the standard output\n"
    "  --format F          xlsx or csv: the format, whatever OUT's name (needed with -o -)\n"
    "  --interval K        table rows 30000 x (K - 1) up to 30000 x K (needed when the\n"
    "                      report holds more than 30000 values; the last interval runs to\n"
    "                      the end of the table)\n"
    "  --revision new|old  instrument revision whose layout the file has (default new)\n"
    "  --force             replace OUT when it exists (never FILE itself)\n"
    "OUT is written whole or not at all, and only a regular file is replaced.\n"
    "Exit codes: 0 written, 1 error, 2 usage error.\n";

// Goes to stderr like the messages it follows, so that the list cannot mix with a workbook or CSV
// written to standard output.
void PrintIntervals(const std::vector<ExportInterval>& intervals)
{
    for (const auto& i : intervals) std::cerr << "  " << i.label << "   " << i.description << '\n';
}

// Works in three stages: the options are checked first, then the report is loaded and tested for
// something to export, and last the range of rows is chosen and written. OUT is handed to the
// writer only in the last stage, so an earlier error leaves it alone.
int RunExport(const std::vector<std::string>& args)
{
    std::string error;
    const auto parsed = ParseOutputCommandArgs(args, {"--interval", "--format"}, {}, error);
    if (!parsed) return UsageError("export", error, kUsage);
    const std::string out = parsed->Value("--output");
    if (out.empty()) return UsageError("export", "-o OUT.xlsx or -o OUT.csv is required", kUsage);
    const std::string formatName = parsed->Value("--format");
    // A valid --format wins over the file name: "-o data.txt --format csv" writes CSV. Any other
    // format text falls through to the ending of OUT.
    const ExportFormat format = formatName == "xlsx" ? ExportFormat::Xlsx
                                : formatName == "csv" ? ExportFormat::Csv
                                                      : ExportFormatOf(out);
    // Must follow the fallback above and come before format is used: with "--format pdf -o a.csv"
    // the name alone would pick CSV and the wrong option would go unnoticed.
    if (parsed->Has("--format") && formatName != "xlsx" && formatName != "csv")
        return UsageError("export", "--format must be xlsx or csv", kUsage);
    if (format == ExportFormat::Unknown)
        return UsageError("export", "OUT must end with .xlsx or .csv (with -o -, give --format)", kUsage);
    // Stays empty without --interval, which is how the range choice below tells "not given" from a
    // number.
    std::optional<int> interval;
    if (parsed->Has("--interval")) {
        interval = PositiveNumber(parsed->Value("--interval"));
        if (!interval) return UsageError("export", "--interval K (a number from 1) expected", kUsage);
    }

    int code = kExitOk;
    // On failure the error is already printed and code holds the matching exit code, so nothing is
    // added here.
    auto loaded = LoadReportFromArgs("export", *parsed, kUsage, code);
    if (!loaded) return code;
    const Report& report = loaded->report;
    const auto& rows = report.rows;
    // The kinds without a table of values are turned away before the values are counted, so that
    // each gets its own reason and not the message about an empty table.
    if (report.kind == ReportKind::SingleData) {
        std::cerr << "sonara4-cli export: report " << loaded->section << " is a single-data report; it has no values to export\n";
        return kExitFailure;
    }
    if (report.kind == ReportKind::None) {
        std::cerr << "sonara4-cli export: report " << loaded->section << " (program " << loaded->report.program
                  << ") is not exported for this revision\n";
        return kExitFailure;
    }
    // A table can have rows and still no values, for which the second text is used.
    if (ExportValueCount(report) == 0) {
        std::cerr << "sonara4-cli export: the table of report " << loaded->section
                  << (rows.empty() ? " is empty\n" : " holds no values\n");
        return kExitFailure;
    }

    const auto intervals = ExportIntervals(report);
    // The whole table is the starting choice; it stays when no interval is given and the report
    // does not need one.
    RowRange range = WholeExportRange(report);
    if (interval) {
        // K counts from 1, the vector from 0. With three intervals, K = 3 takes index 2 and K = 4
        // is refused with the list, as a usage error. PositiveNumber has already ruled out 0, so
        // the index cannot fall below the first element.
        if (*interval > static_cast<int>(intervals.size())) {
            std::cerr << "sonara4-cli export: --interval " << *interval << " is beyond the table; its intervals are:\n";
            PrintIntervals(intervals);
            return kExitUsage;
        }
        range = intervals[static_cast<std::size_t>(*interval - 1)].range;
    } else if (ExportNeedsInterval(report)) {
        std::cerr << "sonara4-cli export: " << kIntervalNeededText << "\nReport " << loaded->section << " holds " << ExportValueCount(report)
                  << " levels; give --interval K:\n";
        PrintIntervals(intervals);
        return kExitFailure;
    }

    const ExportSource source{&report, range};
    // The path of the session file goes along with the --force flag, so that the writer knows
    // which file OUT must not replace.
    if (!WriteExportFile(source, out, format, {parsed->flags.count("--force") > 0, {loaded->path}}, error)) {
        std::cerr << "sonara4-cli export: " << error << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

const CommandRegistration kRegistration({"export", "write one report's values as .xlsx or .csv", kUsage, RunExport});

}  // namespace
}  // namespace sonara4::cli
