#pragma once

#include <QtWidgets/QDialog>

#include <string>
#include <vector>

#include "analysis/period_numbers_rows.h"

class QTableWidget;

namespace sonara4 {

// The hourly table of a period and its Ld, Le, Ln and Lden as a table of their own: one row
// per clock hour (then the day, evening and night and Lden), one column per quantity.
class HoursTableDialog : public QDialog {
public:
    // header: the column names; rows: one per period with its label first.
    HoursTableDialog(const std::vector<std::string>& header, const std::vector<NumbersRow>& rows,
                     const std::vector<std::string>& notes, QWidget* parent = nullptr);
    QTableWidget* Table() const { return m_pTable; }

private:
    QTableWidget* m_pTable;
};

}  // namespace sonara4
