#pragma once

#include <string>
#include <vector>

#include "base/user_prompts.h"
#include "data/history_levels.h"
#include "data/report_kind.h"
#include "data/report_records.h"
#include "data/report_rows.h"

namespace sonara4 {

// Image indices of the view's icon list that the report lists use.
enum ReportImage : int {
    kNoImage = -1,
    kValueRowImage = 0,   // parameter row of the report header list
    kReportImage = 4,     // title rows and report list section rows
    kOutOfLimitImage = 6  // table rows that break a limit
};

struct ReportColumn {
    std::string title;
    int width = 0;  // width in pixels when the column is inserted
};

struct HeaderRow {
    int image = kNoImage;
    std::vector<std::string> cells;  // cell texts by column; missing cells are empty
};

struct UserMessage {
    std::string text;
    MessageIcon icon = MessageIcon::None;
};

// The report now shown, as the body parsers fill it: the report header list (columns and
// rows), the report table (columns, row count) and m_reportRows, plus what a parser hands
// to the rest of the program. A value made fresh from the session file whenever a report
// is shown; tables, printing, export, clipboard and graphs all read it.
//
// Each line of the file is read once, into the numbers of its kind below; the texts of
// the tables are made from the same reading. Graphs, charts, export, limit marks and the
// point readout read the numbers, never the texts.
struct Report {
    int program = 0;  // m_nCurProgram: measurement program of the report shown
    ReportKind kind = ReportKind::None;  // how the report is laid out, set once when it is read

    std::vector<ReportColumn> headerColumns;
    std::vector<HeaderRow> headerRows;

    std::vector<ReportColumn> tableColumns;
    int tableRowCount = 0;               // rows the report table shows
    ReportRows rows;                     // m_reportRows: "left#right" or a single text

    std::string startDate;  // m_strStartDate: written by the history and reverberation parsers
    std::string timeStep;   // m_strTimeStep: written by the same parsers

    std::vector<UserMessage> messages;  // what the parser would show, in order

    // The numbers, one entry per table row of the report's kind (the others stay empty).
    HeaderValues header;
    HistoryLevels history;                    // Leq history
    std::vector<StatisticsClass> statistics;  // Leq statistics
    std::vector<SpectrumBand> spectrum;       // frequency spectrum
    std::vector<DecayLevel> decay;            // reverberation decay
    std::vector<SingleDataValue> singleData;  // single data

    // The parameter row of the header list (row 2 with a title row, else row 1), or null.
    const HeaderRow* ParameterRow() const;
    // Cell of the parameter row; empty when there is none.
    std::string Parameter(int column) const;

    // Left part of a table row (up to its first "#", or the whole row) and the right part.
    static std::string LeftCell(std::string_view row);
    static std::string RightCell(std::string_view row);
};

}  // namespace sonara4
