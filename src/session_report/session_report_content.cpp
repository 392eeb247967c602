/*
 * Gathers everything the pages need before any of them is laid out. GatherSessionReport reads the
 * overview first, because its report list drives the loop and its model goes into the parse
 * context. The marks file is read once and matched against each Leq history in turn. Those
 * histories alone get a statistics table and a summary, in that order.
 */
#include "session_report/session_report_content.h"

#include <cmath>

#include "analysis/hourly_numbers.h"
#include "data/dump_frame.h"
#include "data/report_parsers.h"

namespace sonara4 {
namespace {

// The exclusions the marks file holds for this report's data, or a note saying why none apply.
std::vector<ExcludedPeriodMark> MarkedExclusions(const MarksReadResult& marks, int section,
                                                 const HistoryLevels& history, std::string& note)
{
    // An unreadable marks file does not stop the report: the history is summed up without
    // exclusions and the note says so. Other outcomes go on to the matching.
    if (marks.outcome == MarksReading::Unreadable) {
        note = "The marks file could not be read (" + marks.problem + "): no period is excluded.";
        return {};
    }
    const ReportMarksMatch match = MarksOfReport(marks.marks, section, history);
    if (match.setAside) note = "The marks of this report were made for other data and are set aside.";
    return match.marks ? match.marks->exclusions : std::vector<ExcludedPeriodMark>{};
}

// Nothing for a history whose levels have no times (no time step).
std::optional<HistorySummary> SummariseHistory(const ReportSection& section, const MarksReadResult& marks)
{
    HistorySummary summary;
    PeriodCalculator calculator(section.report.history);
    const LevelIndex& index = calculator.Index();
    if (!index.HasTimes()) return std::nullopt;
    summary.firstClock = index.FirstClock();
    summary.names = NamesWithWeighting({});  // a Leq history's header names no weighting
    summary.exclusions = MarkedExclusions(marks, section.entry.section, section.report.history, summary.marksNote);
    std::vector<TimePeriod> excluded;
    for (const ExcludedPeriodMark& e : summary.exclusions) excluded.push_back({e.fromSeconds, e.toSeconds});
    const TimePeriod whole = index.Whole();
    summary.allLevels = calculator.Numbers(whole, {});
    // Left unset when nothing is excluded, so its presence tells the layout that there is a second
    // set of numbers. The hours below are computed either way.
    if (!excluded.empty()) summary.excluding = calculator.Numbers(whole, excluded);
    summary.hours = HourlyNumbers(calculator, whole, excluded);
    // The instrument's percentiles come from the statistics table's header when that table was
    // loaded, otherwise from the history's own.
    const HeaderValues& header = section.statistics ? section.statistics->header : section.report.header;
    summary.instrumentL10 = header.l10;
    summary.instrumentL50 = header.l50;
    summary.instrumentL90 = header.l90;
    return summary;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> HeaderFieldsOf(const Report& report)
{
    std::vector<std::pair<std::string, std::string>> fields;
    // Titles and values are paired by column position, so a skipped empty value does not shift the
    // ones after it.
    for (std::size_t c = 0; c < report.headerColumns.size(); ++c) {
        const std::string value = report.Parameter(static_cast<int>(c));
        if (!value.empty()) fields.emplace_back(report.headerColumns[c].title, value);
    }
    return fields;
}

bool GatherSessionReport(const std::string& path, Revision revision, SessionReportContent& content,
                         IUserPrompts& prompts)
{
    // The one way to fail; later trouble with the marks ends up as a note in the summary.
    if (!ReadSessionOverview(path, content.overview, prompts)) return false;
    const ParseContext context{revision, content.overview.model};
    const MarksReadResult marks = ReadMarksFile(MarksFilePath(path));
    for (const ReportListEntry& entry : content.overview.reports) {
        // Each section has its own allocation and so keeps its address while the vector grows.
        auto section = std::make_unique<ReportSection>();
        section->entry = entry;
        LoadReport(path, entry.section, kHistoryTable, context, section->report);
        if (section->report.kind == ReportKind::LeqHistory) {
            // Creates the empty report that LoadReport then fills from the same section's other
            // table.
            section->statistics.emplace();
            LoadReport(path, entry.section, kStatisticsTable, context, *section->statistics);
        }
        section->headerFields = HeaderFieldsOf(section->report);
        // Must follow the statistics load, since the summary takes the instrument's percentiles
        // from there. It stays empty for a history without times, and the layout then prints a
        // sentence in place of the numbers.
        if (section->report.kind == ReportKind::LeqHistory) section->history = SummariseHistory(*section, marks);
        content.reports.push_back(std::move(section));
    }
    return true;
}

}  // namespace sonara4
