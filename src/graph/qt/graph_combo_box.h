#pragma once

#include <QtGui/QIcon>
#include <QtWidgets/QComboBox>

#include "graph/graph_props.h"

namespace sonara4 {

// A drop-down list whose items stand for graphs: a colour swatch in the graph's colour and
// its title, 20 pixels high. Used by the Points bar (items carry graph slots) and by the
// Graphs page (items are the page's copies).
class CGraphComboBox : public QComboBox {
public:
    explicit CGraphComboBox(QWidget* parent = nullptr);
    // Appends an item for `graph` whose data is `key` (a slot or a copy index).
    void AddGraphItem(const CGraphProps& graph, int key);
    // Brings the swatch and title of item `index` up to date.
    void UpdateGraphItem(int index, const CGraphProps& graph);
    // The index of the item whose data is `key`, or -1.
    int FindKey(int key) const { return findData(key); }
};

QIcon GraphColorSwatch(GraphColor color);

}  // namespace sonara4
