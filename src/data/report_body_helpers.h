#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/report.h"
#include "base/text_line_reader.h"

// Pieces shared by the four report body parsers: building the header list and the table
// layout, the microphone/gain rule, the label-value split and the line searches.
namespace sonara4::body {

// Empties the table rows and sets the columns of the header list and of the report table.
// With a title, the header list gets the title row (report icon) and the empty row;
// without one, only the empty row. The parameter row comes with AddParameterRow.
void BeginReport(Report& report, const std::string& title, std::vector<ReportColumn> headerColumns,
                 std::vector<ReportColumn> tableColumns);

// Appends the parameter row (value icon) with one empty cell per header column and the
// converted date in column 0.
void AddParameterRow(Report& report, const std::string& date);

// Writes a cell of the parameter row; a column the header list does not have is ignored.
void SetParameter(Report& report, int column, const std::string& value);

// The table shows every row made.
void FinishTable(Report& report);

// Gain of a trimmed gain line. When it names "MICROPHONE", the gain is the text from five
// characters after the first "GAIN" at or after the position of "MICROPHONE" plus 20
// (empty when there is no such "GAIN"); otherwise it is the given text.
std::string MicrophoneGain(const std::string& line, const std::string& otherwise);

// The label-value split of a line at its first decimal digit p: the first p - 1
// characters (the one just before the digit is dropped), "#", the text from p on.
// Nothing when the line has no digit.
std::optional<std::string> LabelValueSplit(const std::string& line);

// Length of a line as read, line end included.
inline int LengthAsRead(const std::string& line) { return static_cast<int>(line.size()); }

// Reads lines until one that contains marker (or either of two markers); at the end of
// the file the buffer keeps the last line read. False when the file ended first.
bool ReadUntilContains(TextLineReader& file, std::string& buffer, const char* marker,
                       const char* otherMarker = nullptr);

}  // namespace sonara4::body
