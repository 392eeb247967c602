#pragma once

#include <QtWidgets/QDockWidget>

#include "graph/graph_notify.h"
#include "graph/qt/graph_base_class.h"
#include "graph/qt/graph_window.h"

class QTableView;

namespace sonara4 {

class CGraphComboBox;
class CGraphWnd;
class PointsTableModel;

// The Points bar: a dock beside the plot that lists the points of one graph (chosen in its
// drop-down) as X and Y. The list reads the points on demand, follows every graph
// notification, and can be told to stop following while a builder adds many points
// (GN_DISABLEUPDATES) and to catch up afterwards (GN_ENABLEUPDATES). Its context menu adds
// "Properties", which opens the graph property sheet. Only a bar on the screen lists rows:
// a list view keeps a record for every row it holds, which for a graph of a million points
// costs more than drawing the graph, so a hidden bar lists none and lets them go.
class CPointViewBar : public QDockWidget, public CGraphBaseClass, public IGraphObserver {
public:
    CPointViewBar(CGraphWnd& graphs, QWidget* parent = nullptr);
    ~CPointViewBar() override;

    CGraphComboBox* Combo() const { return m_pCombo; }
    QTableView* List() const { return m_pList; }
    PointsTableModel* Model() const { return m_pModel; }
    bool UpdatesEnabled() const { return m_bUpdates; }
    // Selects the graph in `slot` (through the drop-down).
    void SelectGraph(int slot);
    int SelectedSlot() const;

    // How the property sheet is run (tests answer it themselves).
    SheetRunner m_runSheet;

    void AddMenuItems(QMenu& menu) override;
    bool OnMenuCommand(int command) override;
    void OnGraphNotify(const GraphNotify& notify) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void RebuildCombo();
    void Refresh();
    // The graph the list shows: the chosen one while the bar is on the screen, else none.
    int ListedSlot() const;
    // Points the list at ListedSlot(); false when it already showed that graph.
    bool FollowSelection();
    CGraphWnd& m_graphs;
    CGraphComboBox* m_pCombo;
    QTableView* m_pList;
    PointsTableModel* m_pModel;
    bool m_bUpdates = true;
};

}  // namespace sonara4
