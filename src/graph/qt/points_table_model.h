#pragma once

#include <QtCore/QAbstractTableModel>

namespace sonara4 {

class CGraphWnd;

// The rows of the Points bar: one row per point of one graph, columns "X" and "Y", the texts
// made on demand by the graph window's value formatter. Nothing is stored per point, so a
// graph of millions of points costs nothing until rows are shown.
class PointsTableModel : public QAbstractTableModel {
public:
    explicit PointsTableModel(const CGraphWnd& graphs, QObject* parent = nullptr);

    // Lists the points of `slot` (-1: none).
    void SetSlot(int slot);
    int Slot() const { return m_slot; }

    // Follows one change: a point inserted, removed or changed at `position`. When the graph
    // no longer agrees with the rows by one point (a replaced point, a re-placed point), all
    // rows are brought in line instead.
    void PointAdded(int position);
    void PointRemoved(int position);
    void PointChanged(int position);
    // Row count in line with the graph, every row text made again.
    void Refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int GraphPointCount() const;
    const CGraphWnd& m_graphs;
    int m_slot = -1;
    int m_rows = 0;
};

}  // namespace sonara4
