/*
 * Presents one graph's points to a table view while holding only a slot and a row count. The count
 * is what the view was last told, and may differ from the graph's own until a method here brings
 * it in line. The change methods expect the graph to be changed already, and compare both counts
 * to choose between a one-row step and a full refresh.
 */
#include "graph/qt/points_table_model.h"

#include "graph/graph_wnd.h"

namespace sonara4 {

PointsTableModel::PointsTableModel(const CGraphWnd& graphs, QObject* parent)
    : QAbstractTableModel(parent), m_graphs(graphs)
{
}

int PointsTableModel::GraphPointCount() const
{
    const CGraphProps* graph = m_graphs.GetGraph(m_slot);
    return graph ? graph->GetPointCount() : 0;
}

void PointsTableModel::SetSlot(int slot)
{
    // Slot and count change inside one reset, so the view never pairs the new graph with the old
    // count.
    beginResetModel();
    m_slot = slot;
    m_rows = GraphPointCount();
    endResetModel();
}

void PointsTableModel::Refresh()
{
    const int count = GraphPointCount();
    // A reset drops the view's selection, so an equal count only reports changed texts: 5 rows
    // give cells (0, 0) to (4, 1). With no rows there is no cell to report.
    if (count != m_rows) {
        beginResetModel();
        m_rows = count;
        endResetModel();
    } else if (m_rows > 0) {
        emit dataChanged(index(0, 0), index(m_rows - 1, 1));
    }
}

void PointsTableModel::PointAdded(int position)
{
    // With 3 rows the graph must now hold 4 points; position 3 is valid and appends.
    if (GraphPointCount() != m_rows + 1 || position < 0 || position > m_rows) return Refresh();
    beginInsertRows({}, position, position);
    ++m_rows;
    endInsertRows();
}

void PointsTableModel::PointRemoved(int position)
{
    // With 3 rows the graph must now hold 2 points, and position 3 names no row.
    if (GraphPointCount() != m_rows - 1 || position < 0 || position >= m_rows) return Refresh();
    beginRemoveRows({}, position, position);
    --m_rows;
    endRemoveRows();
}

void PointsTableModel::PointChanged(int position)
{
    (void)position;
    // A sorted graph may have moved the point elsewhere: the shown rows are read again.
    Refresh();
}

int PointsTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int PointsTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant PointsTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const CGraphProps* graph = m_graphs.GetGraph(m_slot);
    const GraphPoint* point = graph ? graph->GetPoint(index.row()) : nullptr;
    // A null graph or point gives an empty cell.
    if (point == nullptr) return {};
    // Column 0 is x (axis 1), column 1 is y (axis 0).
    return index.column() == 0 ? QString::fromStdString(m_graphs.FormatValue(point->x, 1, 0))
                               : QString::fromStdString(m_graphs.FormatValue(point->y, 0, 0));
}

QVariant PointsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return section == 0 ? QStringLiteral("X") : QStringLiteral("Y");
    return section + 1;
}

}  // namespace sonara4
