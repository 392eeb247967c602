#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/period_numbers.h"
#include "analysis/quantity_names.h"
#include "base/revision.h"
#include "base/user_prompts.h"
#include "data/marks_file.h"
#include "data/report.h"
#include "session_report/session_overview.h"

namespace sonara4 {

// The numbers of a whole Leq history for the session report: the whole report with and
// without the excluded periods of the marks file, the periods themselves and the clock hours.
struct HistorySummary {
    double firstClock = 0.0;  // clock time of the report's first start; NaN without a date
    QuantityNames names;
    PeriodNumbers allLevels;                 // no exclusion
    std::optional<PeriodNumbers> excluding;  // with the marked periods left out, when there are some
    std::vector<ExcludedPeriodMark> exclusions;
    std::vector<PeriodNumbers> hours;        // with the exclusions
    std::string marksNote;                   // why marks were not used, when they were not
    double instrumentL10 = 0.0, instrumentL50 = 0.0, instrumentL90 = 0.0;  // NaN when not given
};

// One report of the session as the report shows it.
struct ReportSection {
    ReportListEntry entry;
    Report report;                     // read as the view reads it first (history table)
    std::optional<Report> statistics;  // a Leq history and statistics report: its statistics table
    std::vector<std::pair<std::string, std::string>> headerFields;  // header column: value
    std::optional<HistorySummary> history;  // a Leq history with times
};

struct SessionReportContent {
    SessionOverview overview;
    std::vector<std::unique_ptr<ReportSection>> reports;  // in the order of the report list
};

// The header list's parameter row as (column title, value) pairs, the empty ones left out.
std::vector<std::pair<std::string, std::string>> HeaderFieldsOf(const Report& report);

// Reads every report of the session file at path, in the order of the report list, with
// the marks file beside it. False (messages to prompts) when the file cannot be read or
// holds no report.
bool GatherSessionReport(const std::string& path, Revision revision, SessionReportContent& content,
                         IUserPrompts& prompts);

}  // namespace sonara4
