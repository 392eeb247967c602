#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/history_levels.h"

namespace sonara4 {

// The marks of a session file, kept beside it in "<session>.sal.marks" (a small versioned
// JSON document, see docs/marks-file.md) so that the session file itself is never changed.
// Each report's marks name the report by its section and by what identifies its content,
// so that they never attach to other data.

inline constexpr int kMarksFileVersion = 1;

// A period the user left out of the numbers ("lorry", "dog"), in seconds from the report's
// first start, [from, to).
struct ExcludedPeriodMark {
    std::string name;
    double fromSeconds = 0.0;
    double toSeconds = 0.0;
};

struct ReportMarks {
    int section = 0;
    std::optional<std::string> firstBlockStart;  // "YYYY/MM/DD HH:MM:SS"; none without a readable date
    std::size_t levelCount = 0;
    std::vector<ExcludedPeriodMark> exclusions;
};

struct MarksFile {
    int version = kMarksFileVersion;
    std::vector<ReportMarks> reports;
};

enum class MarksReading { Read, Missing, Unreadable };

struct MarksReadResult {
    MarksReading outcome = MarksReading::Missing;
    MarksFile marks;
    std::string problem;  // for Unreadable: what is wrong, in words
};

// The marks file of a session file: its path with ".marks" added.
std::string MarksFilePath(const std::string& sessionPath);

// Reads the marks file at path. Missing when there is none (a session without marks);
// Unreadable when it is not a marks document this program reads (not JSON, a newer version,
// a field of the wrong kind, a period that ends before it starts).
MarksReadResult ReadMarksFile(const std::string& path);
MarksReadResult ParseMarksDocument(std::string_view text);

// What identifies a report's content: the start of its first block as a clock time text
// (none without a readable date) and its number of levels.
std::optional<std::string> FirstBlockStartText(const HistoryLevels& history);

// The marks of report section in a file read: those made for this content, or none; marks
// of the section that name other data are set aside (the file was downloaded anew or
// edited elsewhere) and never used.
struct ReportMarksMatch {
    const ReportMarks* marks = nullptr;
    bool setAside = false;
};
ReportMarksMatch MarksOfReport(const MarksFile& marks, int section, const HistoryLevels& history);

}  // namespace sonara4
