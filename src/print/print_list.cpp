/*
 * Lets the printer read cells in one way, whether they lie in a report's rows or in the list
 * itself. m_tableRows decides: when set, a row is split at each read; when null, m_cells supplies
 * the texts.
 */
#include "print/print_list.h"

#include "data/report.h"

namespace sonara4 {

PrintList PrintList::OfTableRows(std::vector<PrintColumn> columns, const ReportRows& rows)
{
    PrintList list;
    list.m_columns = std::move(columns);
    // Just the address is kept, so rows must outlive this list and its copies.
    list.m_tableRows = &rows;
    return list;
}

PrintList PrintList::OfCells(std::vector<PrintColumn> columns, std::vector<std::vector<std::string>> cells)
{
    PrintList list;
    list.m_columns = std::move(columns);
    list.m_cells = std::move(cells);
    return list;
}

int PrintList::RowCount() const
{
    return static_cast<int>(m_tableRows ? m_tableRows->size() : m_cells.size());
}

std::string PrintList::Cell(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0) return {};
    std::string text;
    if (m_tableRows) {
        const std::string_view r = (*m_tableRows)[static_cast<std::size_t>(row)];
        if (column == 0) text = Report::LeftCell(r);
        else if (column == 1) text = Report::RightCell(r);
    } else {
        const auto& cells = m_cells[static_cast<std::size_t>(row)];
        // A row may have fewer cells than there are columns; the ones it lacks read as empty.
        if (static_cast<std::size_t>(column) < cells.size()) text = cells[static_cast<std::size_t>(column)];
    }
    return CutToCharacters(text, kMaxCellLength);
}

std::size_t CharacterCount(const std::string& text)
{
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::string CutToCharacters(const std::string& text, std::size_t count)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // The cut falls before the first byte of the character that is one too many. With count 2,
        // "aéb" (four bytes) is cut at index 3 and gives "aé".
        if (seen++ == count) return text.substr(0, i);
    }
    return text;
}

}  // namespace sonara4
