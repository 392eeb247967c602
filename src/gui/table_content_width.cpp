/*
 * Finds a column's width from the largest size hint within chosen row ranges, plus one pixel where
 * the grid is drawn.
 */
#include "gui/table_content_width.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

#include <algorithm>

namespace sonara4 {

namespace {

int WidestCell(const QTableView& table, int column, int firstRow, int lastRow)
{
    const QAbstractItemModel* model = table.model();
    int widest = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        if (table.isRowHidden(row)) continue;
        widest = std::max(widest, table.sizeHintForIndex(model->index(row, column)).width());
    }
    return widest;
}

}  // namespace

int ContentWidthOfColumn(const QTableView& table, int column)
{
    const QAbstractItemModel* model = table.model();
    const int rows = model != nullptr ? model->rowCount() : 0;
    if (rows == 0 || table.isColumnHidden(column)) return 0;
    const int grid = table.showGrid() ? 1 : 0;
    if (rows <= kRowsMeasuredWhole) return WidestCell(table, column, 0, rows - 1) + grid;
    const int rowHeight = std::max(1, table.verticalHeader()->defaultSectionSize());
    // The division rounds down, so one more row covers a partly visible one: 305 pixels at 30 a
    // row give 11.
    const int screenful = table.viewport()->height() / rowHeight + 1;
    // rowAt gives -1 when no row lies there, which becomes row 0.
    const int top = std::max(0, table.rowAt(0));
    const int inView = WidestCell(table, column, top, std::min(rows - 1, top + screenful));
    // The lower bound stays at 0 when a screenful exceeds the row count.
    const int atEnd = WidestCell(table, column, std::max(0, rows - screenful), rows - 1);
    return std::max(inView, atEnd) + grid;
}

}  // namespace sonara4
