#pragma once

#include <string>
#include <vector>

#include "analysis/period_numbers.h"
#include "analysis/quantity_names.h"

namespace sonara4 {

// One quantity of a period as a person reads it: its name and its value in each column.
// clockTimes: the values are clock times ("YYYY/MM/DD HH:MM:SS"), or "-" where none exists.
struct NumbersRow {
    std::string label;
    std::vector<std::string> values;
    bool clockTimes = false;
    std::string shownLabel = {};  // the label in the user's language (label stays English for copies and files)
};

// A time of a report's axis as shown beside its numbers: the clock time
// ("YYYY/MM/DD HH:MM:SS") when the report's start has a date, else seconds ("12.5s"), in the
// forms that ReportSecondsOfText reads back.
std::string AxisTimeText(double firstClock, double seconds);

// The rows that show the numbers of one or more periods side by side (the panel beside the
// graph, its copy and its printed page): from, to, duration, levels and what was left out,
// then the levels named with the report's weightings. A number that does not exist shows
// as "-"; levels in dB with one decimal.
std::vector<NumbersRow> PeriodNumbersRows(const std::vector<const PeriodNumbers*>& columns,
                                          const QuantityNames& names, double firstClock);

// The rows under a header line as tab-separated text, one line each (for the clipboard and
// for a spreadsheet that takes pasted numbers).
std::string NumbersRowsText(const std::vector<std::string>& header, const std::vector<NumbersRow>& rows);

}  // namespace sonara4
