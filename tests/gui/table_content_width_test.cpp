// The width a report table's column needs: the same as Qt's own measure for a table short
// enough to read whole, and for a long one the rows in view and the last screenful, so that
// opening a history of a million levels does not read thousands of rows to fit its columns.
#include <gtest/gtest.h>

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

#include "gui/table_content_width.h"

namespace sonara4 {
namespace {

struct WideCellCase {
    int rows;
    int wideRow;      // the one row with a long text
    bool measured;    // whether the width takes that text in
};

class TableContentWidthTest : public ::testing::TestWithParam<WideCellCase> {};

TEST_P(TableContentWidthTest, TakesInTheLongTextWhereItIsMeasured)
{
    const WideCellCase c = GetParam();
    QStandardItemModel model(c.rows, 1);
    for (int row = 0; row < c.rows; ++row)
        model.setItem(row, new QStandardItem(row == c.wideRow ? QStringLiteral("a much longer text than 99.9")
                                                              : QStringLiteral("99.9")));
    QTableView table;
    table.setModel(&model);
    table.setShowGrid(false);
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.resize(300, 200);
    table.show();

    const int shortWidth = table.sizeHintForIndex(model.index(c.wideRow == 0 ? 1 : 0, 0)).width();
    const int longWidth = table.sizeHintForIndex(model.index(c.wideRow, 0)).width();
    ASSERT_GT(longWidth, shortWidth);
    EXPECT_EQ(ContentWidthOfColumn(table, 0), c.measured ? longWidth : shortWidth);
    // Where the table is read whole, Qt's own measure agrees.
    if (c.rows <= kRowsMeasuredWhole) {
        const QAbstractItemView& view = table;
        EXPECT_EQ(ContentWidthOfColumn(table, 0), view.sizeHintForColumn(0));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TableContentWidthTest,
    ::testing::Values(WideCellCase{kRowsMeasuredWhole, kRowsMeasuredWhole / 2, true},  // short: read whole
                      WideCellCase{5000, 0, true},                                     // long: the row in view
                      WideCellCase{5000, 4999, true},                                  // long: the last row
                      WideCellCase{5000, 2500, false}));                               // long: neither

}  // namespace
}  // namespace sonara4
