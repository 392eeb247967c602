/*
 * Saves marks as JSON and updates them when a report's periods change or marks pass from one
 * session file to another. SetReportExclusions edits a MarksFile in memory, which reaches the disk
 * once WriteMarksFile is called; CarryMarks does the whole round of reading, renumbering and
 * writing. The keys written here must match the ones ParseMarksDocument looks for.
 */
#include "data/marks_file_writer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/atomic_file_replacement.h"
#include "base/file_problem.h"
#include "base/json_writer.h"

namespace sonara4 {

std::string MarksDocumentText(const MarksFile& marks)
{
    JsonWriter json;
    // The current version number is written, whatever marks.version holds.
    json.BeginObject().Key("format").String("sonara4 marks").Key("version").Int(kMarksFileVersion);
    json.Key("reports").BeginArray();
    for (const ReportMarks& report : marks.reports) {
        json.BeginObject().Key("section").Int(report.section).Key("first_block_start");
        // The key is written even without a date, because ReadReport refuses a report that lacks
        // it.
        if (report.firstBlockStart)
            json.String(*report.firstBlockStart);
        else
            json.Null();
        json.Key("levels").Int(static_cast<long long>(report.levelCount)).Key("exclusions").BeginArray();
        for (const ExcludedPeriodMark& mark : report.exclusions)
            json.BeginObject()
                .Key("name")
                .String(mark.name)
                .Key("from_s")
                .Double(mark.fromSeconds)
                .Key("to_s")
                .Double(mark.toSeconds)
                .EndObject();
        json.EndArray().EndObject();
    }
    json.EndArray().EndObject();
    return json.Text() + "\n";
}

bool WriteMarksFile(const std::string& path, const MarksFile& marks, std::string& problem)
{
    AtomicFileReplacement file(path);
    if (file.Open()) {
        file.Writer().WriteRaw(MarksDocumentText(marks));
        if (file.Commit()) return true;
    }
    problem = FileProblemLine(path, file.Error());
    return false;
}

void SetReportExclusions(MarksFile& marks, int section, const HistoryLevels& history,
                         std::vector<ExcludedPeriodMark> exclusions)
{
    // Every entry of the section goes, also one made for other data, so an empty list of periods
    // removes the section's marks.
    std::erase_if(marks.reports, [section](const ReportMarks& r) { return r.section == section; });
    if (exclusions.empty()) return;
    ReportMarks report;
    report.section = section;
    report.firstBlockStart = FirstBlockStartText(history);
    report.levelCount = history.LevelCount();
    report.exclusions = std::move(exclusions);
    // Inserting before the first higher section keeps an ascending order: 2 goes between 1 and 3,
    // or to the end when none is higher.
    const auto place = std::find_if(marks.reports.begin(), marks.reports.end(),
                                    [section](const ReportMarks& r) { return r.section > section; });
    marks.reports.insert(place, std::move(report));
}

MarksFile MarksOfKeptReports(const MarksFile& marks, const std::vector<int>& keptSections)
{
    MarksFile kept;
    // The place in keptSections gives the new number: with {2, 5}, section 5 becomes 2, even if
    // section 2 had no marks.
    for (std::size_t n = 0; n < keptSections.size(); ++n)
        for (const ReportMarks& report : marks.reports)
            if (report.section == keptSections[n]) {
                kept.reports.push_back(report);
                kept.reports.back().section = static_cast<int>(n + 1);
            }
    return kept;
}

bool CarryMarks(const std::string& from, const std::string& to, const std::vector<int>& keptSections,
                std::string& problem)
{
    const MarksReadResult read = ReadMarksFile(MarksFilePath(from));
    if (read.outcome == MarksReading::Unreadable) {
        problem = read.problem;
        return false;
    }
    // An empty keptSections means that the sections carry over unchanged, not that none are kept.
    const MarksFile carried = keptSections.empty() ? read.marks : MarksOfKeptReports(read.marks, keptSections);
    // With nothing to carry, a marks file already beside the target is to go, so that its old
    // marks are not taken for those of the session now there.
    if (carried.reports.empty()) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(MarksFilePath(to), ignored))
            std::filesystem::remove(MarksFilePath(to), ignored);
        return true;
    }
    return WriteMarksFile(MarksFilePath(to), carried, problem);
}

}  // namespace sonara4
