#pragma once

#include <QtWidgets/QWidget>

#include <vector>

#include "graph/graph_legend.h"
#include "graph/graph_notify.h"

namespace sonara4 {

class CGraphWnd;

// The strip under the graph window's plot that names its lines (measuring range, limits,
// data), drawn by the same painter as the clipboard picture. It follows the model: a graph
// added, removed, cleared, hidden or given its first point changes the entries at once.
class GraphLegendBar : public QWidget, public IGraphObserver {
    Q_OBJECT
public:
    explicit GraphLegendBar(CGraphWnd& graphs, QWidget* parent = nullptr);
    ~GraphLegendBar() override;

    const std::vector<GraphLegendEntry>& Entries() const { return m_entries; }
    // Height the strip needs at that width (0 without entries).
    int HeightForWidth(int width) const;

    void OnGraphNotify(const GraphNotify& notify) override;

signals:
    // The entries changed, so the strip may need another height.
    void entriesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CGraphWnd& m_graphs;
    std::vector<GraphLegendEntry> m_entries;
};

}  // namespace sonara4
