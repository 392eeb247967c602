#pragma once

#include <string>
#include <vector>

#include "data/report.h"
#include "print/print_list.h"
#include "data/report_kind.h"

namespace sonara4 {

// The lists printed for a report: its table, the single-data list (fields, instrument
// parameters, comments) and the "Report Summary" list printed after every other table.
// comments is the report's comments text as the comments store reads it.

// Title the title dialog starts with: "<model> - Report<n>    (<kind>)", empty for a kind
// that is not printed.
std::string DefaultPrintTitle(ReportKind kind, const std::string& model, int reportNumber);

// The report table with its columns, printed straight from report.rows (report must
// outlive the list).
PrintList TablePrintList(const Report& report);

PrintList SingleDataPrintList(const Report& report, const std::string& comments);

// The summary of a table report; a reverberation report lists its trigger level and decay
// times under their own names.
PrintList SummaryPrintList(const Report& report, ReportKind kind, const std::string& comments);

// The comments cut after every line feed, each piece trimmed, plus one empty piece for the
// text after the last line feed.
std::vector<std::string> CommentPieces(const std::string& comments);

}  // namespace sonara4
