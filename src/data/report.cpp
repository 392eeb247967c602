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

std::string Report::LeftCell(const std::string& row)
{
    const size_t hash = row.find('#');
    return hash == std::string::npos ? row : row.substr(0, hash);
}

std::string Report::RightCell(const std::string& row)
{
    const size_t hash = row.find('#');
    return hash == std::string::npos ? std::string() : row.substr(hash + 1);
}

}  // namespace sonara4
