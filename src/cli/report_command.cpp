// sonara4-cli report: one report of a session file, as the report view shows it.
#include <algorithm>
#include <iostream>

#include "app/session_document.h"
#include "base/file_problem.h"
#include "base/revision.h"
#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_prompts.h"
#include "base/json_writer.h"
#include "export/csv_export_writer.h"
#include "base/text_line_reader.h"

namespace sonara4::cli {
namespace {

// Loads one section of a session file and prints it as plain text, JSON or CSV. RunReport settles
// all options before it touches the file, then reads the file into a document and asks that
// document to show the section in the chosen table mode. The three print functions only read the
// resulting report and write to standard output, while errors and messages go to standard error.
// The order of set revision, read, show, print matters, as each step uses what the one before it
// left behind.
const char* const kUsage =
    "Usage: sonara4-cli report FILE --section N [--mode history|statistics|header]\n"
    "                          [--revision new|old] [--json|--csv]\n"
    "\n"
    "Loads report (section) N of a session file as the report view does.\n"
    "  --section N         section number, from 1\n"
    "  --mode M            table of a Leq history and statistics report: history (default),\n"
    "                      statistics, or header (header list only)\n"
    "  --revision new|old  instrument revision whose layout the file has (default new)\n"
    "  --json              the whole report as JSON on stdout\n"
    "  --csv               the table as CSV, two columns split at the first \"#\"\n";

void PrintJson(const Report& report, int section)
{
    JsonWriter json;
    json.BeginObject().Key("section").Int(section).Key("program").Int(report.program);
    json.Key("header_columns").BeginArray();
    for (const auto& c : report.headerColumns) json.String(c.title);
    json.EndArray();
    json.Key("header_rows").BeginArray();
    for (const auto& row : report.headerRows) {
        std::vector<std::string> cells = row.cells;
        // Short rows are filled up with empty strings so that each has a cell for every header
        // column: two cells under three columns come out as three. Longer rows keep their extra
        // cells.
        if (cells.size() < report.headerColumns.size()) cells.resize(report.headerColumns.size());
        json.StringArray(cells);
    }
    json.EndArray();
    json.Key("table_columns").BeginArray();
    for (const auto& c : report.tableColumns) json.String(c.title);
    json.EndArray();
    // The rows go out as they are written, so that a history of a million rows never
    // exists twice in memory.
    json.Key("rows").BeginArray();
    std::size_t written = 0;
    for (const std::string_view row : report.rows) {
        json.String(row);
        // With 10000 rows this flushes after row 4096 and row 8192, and the other 1808 wait for
        // the print at the end of the function. Both must write to the same stream, or the object
        // is torn apart.
        if (++written % 4096 == 0) json.FlushTo(std::cout);
    }
    json.EndArray();
    json.Key("start_date").String(report.startDate);
    json.Key("time_step").String(report.timeStep);
    json.Key("messages").BeginArray();
    for (const auto& m : report.messages) json.String(m.text);
    json.EndArray().EndObject();
    std::cout << json.Text() << '\n';
}

void PrintCsv(const Report& report)
{
    std::vector<std::string> titles;
    for (const auto& c : report.tableColumns) titles.push_back(c.title);
    // Each data row below has two cells, so the heading gets at least two as well: a single title
    // is followed by an empty one. A longer list of titles is not cut.
    titles.resize(std::max<std::size_t>(titles.size(), 2));
    for (std::size_t i = 0; i < titles.size(); ++i) std::cout << (i ? "," : "") << CsvField(titles[i]);
    std::cout << '\n';
    for (const std::string_view row : report.rows)
        std::cout << CsvField(Report::LeftCell(row)) << ',' << CsvField(Report::RightCell(row)) << '\n';
}

void PrintText(const Report& report, int section)
{
    std::cout << "section " << section << ", program " << report.program << '\n';
    for (const auto& c : report.headerColumns) std::cout << c.title << '\t';
    std::cout << '\n';
    for (const auto& row : report.headerRows) {
        for (const auto& cell : row.cells) std::cout << cell << '\t';
        std::cout << '\n';
    }
    std::cout << '\n';
    for (const std::string_view row : report.rows) {
        // The tab is written only when there is a right cell, so a row without one ends right
        // after its left text.
        const std::string right = Report::RightCell(row);
        std::cout << Report::LeftCell(row) << (right.empty() ? "" : "\t" + right) << '\n';
    }
}

int RunReport(const std::vector<std::string>& args)
{
    std::string error;
    const auto parsed = ParseArgs(args, {"--section", "--mode", "--revision"}, {"--json", "--csv"}, error);
    if (!parsed) return UsageError("report", error, kUsage);
    if (parsed->positional.size() != 1) return UsageError("report", "expected one FILE", kUsage);
    // Only the pair is refused. With neither flag the report is printed as plain text.
    if (parsed->flags.count("--json") && parsed->flags.count("--csv"))
        return UsageError("report", "--json and --csv exclude each other", kUsage);
    const auto section = PositiveNumber(parsed->Value("--section"));
    if (!section) return UsageError("report", "--section N (a number from 1) is required", kUsage);
    const std::string mode = parsed->Value("--mode", "history");
    // "history" keeps this starting value. The chain below changes it for the two other modes and
    // refuses any other word.
    int tableMode = kHistoryTable;
    if (mode == "statistics") tableMode = kStatisticsTable;
    else if (mode == "header") tableMode = kHeaderOnly;
    else if (mode != "history") return UsageError("report", "--mode must be history, statistics or header", kUsage);
    const auto revision = ParseRevision(parsed->Value("--revision", "new"));
    if (!revision) return UsageError("report", "--revision must be new or old", kUsage);
    const std::string& path = parsed->positional[0];

    // Opening the file once beforehand gives a message with the cause of the failure. The probe
    // lives only inside this if statement, so it is gone before the document reads the same path.
    if (TextLineReader probe; !probe.Open(path)) {
        std::cerr << "Error : unable to open Dump File\n" << FileProblemLine(path, probe.Error()) << '\n';
        return kExitFailure;
    }
    // Messages (a file without reports, the report's own) go to stderr.
    CliPrompts prompts(std::cerr);
    SessionState session;
    // Must be set before Read, because the revision tells which layout the file has.
    session.m_revision = *revision;
    SessionDocument document(session, prompts);
    // The result is not used here: whether the wanted section exists is decided by Show on the
    // next line, which also covers a file that gave no reports.
    document.Read(path);
    if (!document.Show(*section, tableMode)) {
        std::cerr << "sonara4-cli report: no section " << *section << " in " << path << '\n';
        return kExitFailure;
    }
    // A reference into the document, not a copy, so the document has to stay alive and unchanged
    // until printing is done.
    const Report& report = document.ShownReport();

    if (parsed->flags.count("--json")) PrintJson(report, *section);
    else if (parsed->flags.count("--csv")) PrintCsv(report);
    else PrintText(report, *section);
    return kExitOk;
}

const CommandRegistration kRegistration({"report", "show one report of a session file", kUsage, RunReport});

}  // namespace
}  // namespace sonara4::cli
