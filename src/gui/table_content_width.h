#pragma once

class QTableView;

namespace sonara4 {

// The width the cells of one column of a table need (the widest of the rows measured), as
// QTableView::sizeHintForColumn gives it, but without reading thousands of rows of a long
// table: a table of up to kRowsMeasuredWhole rows is measured whole; of a longer one (a
// history of a million levels) only the rows in view and the last screenful are, which is
// what the user sees on opening it and after Ctrl+End.
constexpr int kRowsMeasuredWhole = 1000;
int ContentWidthOfColumn(const QTableView& table, int column);

}  // namespace sonara4
