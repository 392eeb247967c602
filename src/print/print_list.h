#pragma once

#include <string>
#include <vector>

#include "data/report_rows.h"

namespace sonara4 {

enum class PrintAlign { Left, Center, Right };

// A column of a list to print: its title, its width in the list on screen (a column of
// width 0 is hidden there and is not printed) and its alignment.
struct PrintColumn {
    std::string title;
    int listWidth = 0;
    PrintAlign align = PrintAlign::Left;
};

// The columns and rows of a list as the list printer reads them. A report table is
// printed straight from the report's rows ("left#right", split at the first "#") without
// copying them; the single-data and summary lists hold their own cells.
class PrintList {
public:
    // Cell texts are read as the printer reads them: at most this many characters.
    static constexpr std::size_t kMaxCellLength = 254;

    static PrintList OfTableRows(std::vector<PrintColumn> columns, const ReportRows& rows);
    static PrintList OfCells(std::vector<PrintColumn> columns, std::vector<std::vector<std::string>> cells);

    const std::vector<PrintColumn>& Columns() const { return m_columns; }
    int RowCount() const;
    // Text of a cell, cut to kMaxCellLength characters; empty outside the list.
    std::string Cell(int row, int column) const;

private:
    std::vector<PrintColumn> m_columns;
    const ReportRows* m_tableRows = nullptr;
    std::vector<std::vector<std::string>> m_cells;
};

// Number of characters (UTF-8 code points) of a text.
std::size_t CharacterCount(const std::string& text);
// The text cut to at most count characters, never inside a character.
std::string CutToCharacters(const std::string& text, std::size_t count);

}  // namespace sonara4
