#pragma once

#include <QtCore/QAbstractTableModel>

#include <limits>

#include "app/session_document.h"
#include "app/session_state.h"
#include "data/report.h"

namespace sonara4 {

// The report table as a model over the rows of the report the session document shows: texts
// are read from the rows only when a cell is painted, so a report of a million rows is
// shown at once. Column 0 holds a row's text up to its first "#", column 1 the rest; a
// Leq history has a column "Time" after Value with the time of each value.
// With the limit lines on, a Leq history row outside a limit carries the out-of-limit
// image in column 0.
class ReportTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ReportTableModel(const SessionDocument& document, const SessionState& session, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The report or the limit settings changed: every view of the model reads it again.
    // With firstRows, a longer table holds only its first firstRows rows until
    // TakeRowsToCome adds the rest.
    void Reload(int firstRows = std::numeric_limits<int>::max());
    // The report's rows the table does not hold yet.
    int RowsToCome() const { return m_fullRowCount - m_rowCount; }
    // The table takes the rest of the report's rows, appended in one step.
    void TakeRowsToCome();
    // The rows the table shows once none is to come.
    int FullRowCount() const { return m_fullRowCount; }
    // The texts of the cell as the table shows them.
    QString CellText(int row, int column) const;
    // The time column of a Leq history; -1 for other kinds.
    int TimeColumn() const { return m_timeColumn; }

private:
    const Report& m_report;  // the document's report shown
    const SessionState& m_session;
    int m_rowCount = 0;
    int m_fullRowCount = 0;
    int m_columnCount = 0;
    int m_timeColumn = -1;
};

}  // namespace sonara4
