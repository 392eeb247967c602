#pragma once

#include <string>
#include <vector>

#include "data/history_levels.h"
#include "data/marks_file.h"

namespace sonara4 {

// The writing side of the marks file beside a session (see marks_file.h and
// docs/marks-file.md): the document text, the safe write, the edit of one report's marks,
// and the marks that go along when a session is saved under another name.

// The marks as a version 1 document (reports in the order given, exclusions as they are).
std::string MarksDocumentText(const MarksFile& marks);

// Writes marks to path through the one safe file writer: a failure at any point leaves the
// file that was there. False, with the reason in problem, when it was not written.
bool WriteMarksFile(const std::string& path, const MarksFile& marks, std::string& problem);

// Gives report section (whose content is history) the exclusions given: its entry is made
// or replaced with the report's identity as read now, and left out when there are none.
void SetReportExclusions(MarksFile& marks, int section, const HistoryLevels& history,
                         std::vector<ExcludedPeriodMark> exclusions);

// The marks of the reports a selected save keeps, keptSections in the order the new file
// holds them: the report kept n-th becomes section n.
MarksFile MarksOfKeptReports(const MarksFile& marks, const std::vector<int>& keptSections);

// Takes the marks of the session file from along to the session file to (Save as, a
// selected save with keptSections, all of them when empty). A session without marks leaves
// none at to: a marks file there, made for the file replaced, is removed. False, with the
// reason in problem, when the marks could not be read or written; the session file is never
// touched.
bool CarryMarks(const std::string& from, const std::string& to, const std::vector<int>& keptSections,
                std::string& problem);

}  // namespace sonara4
