#include "gui/report_table_model.h"

#include <algorithm>

#include "base/translatable_text.h"
#include "ui/history_time_column.h"
#include "ui/limit_marks.h"
#include "gui/list_images.h"

namespace sonara4 {

ReportTableModel::ReportTableModel(const SessionDocument& document, const SessionState& session, QObject* parent)
    : QAbstractTableModel(parent), m_report(document.ShownReport()), m_session(session)
{
}

int ReportTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int ReportTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

QString ReportTableModel::CellText(int row, int column) const
{
    // The report may be replaced before the views are told: read only what it holds.
    if (row < 0 || row >= m_rowCount || row >= static_cast<int>(m_report.rows.size())) return {};
    const std::string_view text = m_report.rows[static_cast<size_t>(row)];
    if (column == TimeColumn()) return QString::fromStdString(HistoryTimeText(m_report, static_cast<size_t>(row)));
    if (column == 0) return QString::fromStdString(Report::LeftCell(text));
    if (column == 1) return QString::fromStdString(Report::RightCell(text));
    return {};
}

QVariant ReportTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return CellText(index.row(), index.column());
    if (role == Qt::DecorationRole && index.column() == 0 &&
        index.row() < static_cast<int>(m_report.rows.size())) {
        const int image = TableRowImage(m_report, static_cast<size_t>(index.row()), m_session, kNoImage);
        if (image != kNoImage) return ListImage(image);
    }
    return {};
}

QVariant ReportTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section >= 0 && section == TimeColumn()) return QString::fromStdString(UiText("Report", kHistoryTimeTitle));
    if (section < 0 || section >= m_columnCount || section >= static_cast<int>(m_report.tableColumns.size()))
        return {};
    return QString::fromStdString(UiText("Report", m_report.tableColumns[static_cast<size_t>(section)].title.c_str()));
}

void ReportTableModel::Reload(int firstRows)
{
    beginResetModel();
    // The table shows as many rows as the parser announced, never more than it made.
    m_fullRowCount = std::clamp(m_report.tableRowCount, 0, static_cast<int>(m_report.rows.size()));
    m_rowCount = std::min(m_fullRowCount, std::max(0, firstRows));
    m_columnCount = static_cast<int>(m_report.tableColumns.size());
    // A history's table shows the time of each value in a column after its own.
    m_timeColumn = HasHistoryTimeColumn(m_report) && m_columnCount > 0 ? m_columnCount++ : -1;
    endResetModel();
}

void ReportTableModel::TakeRowsToCome()
{
    // The rows announced at the last Reload, of which the report still holds every one.
    m_fullRowCount = std::min(m_fullRowCount, static_cast<int>(m_report.rows.size()));
    if (RowsToCome() <= 0) return;
    beginInsertRows(QModelIndex(), m_rowCount, m_fullRowCount - 1);
    m_rowCount = m_fullRowCount;
    endInsertRows();
}

}  // namespace sonara4
