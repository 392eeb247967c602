/*
 * Finds header cells through the row's icon rather than its position, and splits table rows at
 * their first "#".
 */
#include "data/report.h"

namespace sonara4 {

const HeaderRow* Report::ParameterRow() const
{
    for (const HeaderRow& row : headerRows)
        if (row.image == kValueRowImage) return &row;
    return nullptr;
}

std::string Report::Parameter(int column) const
{
    const HeaderRow* row = ParameterRow();
    if (!row || column < 0 || column >= static_cast<int>(row->cells.size())) return {};
    return row->cells[static_cast<size_t>(column)];
}

std::string Report::LeftCell(std::string_view row)
{
    // Without a "#", find gives npos and substr then takes the whole row, whereas RightCell gives
    // an empty text.
    return std::string(row.substr(0, row.find('#')));
}

std::string Report::RightCell(std::string_view row)
{
    const size_t hash = row.find('#');
    return hash == std::string_view::npos ? std::string() : std::string(row.substr(hash + 1));
}

}  // namespace sonara4
