/*
 * Keeps a drop-down of graphs and a table of one graph's points in step with the graph window. The
 * drop-down's choice and the bar's visibility together decide which slot is listed;
 * FollowSelection() compares that slot with the model's and switches the model when they differ.
 * User choices, show and hide events and rebuilds of the drop-down all go through it. Graph
 * changes arrive in OnGraphNotify(), which updates the drop-down, the model or both.
 */
#include "graph/qt/points_bar.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "graph/graph_commands.h"
#include "graph/graph_wnd.h"
#include "graph/qt/graph_combo_box.h"
#include "graph/qt/points_table_model.h"

namespace sonara4 {

CPointViewBar::CPointViewBar(CGraphWnd& graphs, QWidget* parent)
    : QDockWidget(QCoreApplication::translate("Graph", "Points"), parent), m_graphs(graphs)
{
    setObjectName(QStringLiteral("PointsBar"));
    auto* body = new QWidget(this);
    m_pCombo = new CGraphComboBox(body);
    m_pList = new QTableView(body);
    m_pModel = new PointsTableModel(graphs, this);
    m_pList->setModel(m_pModel);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setShowGrid(true);
    m_pList->setContextMenuPolicy(Qt::NoContextMenu);  // the bar's menu serves the list too
    m_pList->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Fixed row heights: the view never asks a million rows for their size.
    m_pList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pList->verticalHeader()->setDefaultSectionSize(m_pList->fontMetrics().height() + 4);
    m_pList->verticalHeader()->hide();
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_pCombo);
    layout->addWidget(m_pList);
    setWidget(body);
    setMinimumWidth(150);

    connect(m_pCombo, &QComboBox::currentIndexChanged, this, [this](int) { FollowSelection(); });
    m_graphs.AddObserver(this, GraphObserverRole::PointsBar);
    RebuildCombo();
}

// The graph window is used here, so it must outlive the bar.
CPointViewBar::~CPointViewBar() { m_graphs.RemoveObserver(this); }

int CPointViewBar::SelectedSlot() const
{
    // With no current item the data is invalid and the result is -1, which the model takes as no
    // graph.
    const QVariant data = m_pCombo->currentData();
    return data.isValid() ? data.toInt() : -1;
}

void CPointViewBar::SelectGraph(int slot)
{
    const int index = m_pCombo->FindKey(slot);
    if (index >= 0) m_pCombo->setCurrentIndex(index);
}

void CPointViewBar::RebuildCombo()
{
    // The choice is remembered by slot, since clear() drops it and an index may name another graph
    // afterwards.
    const int selected = SelectedSlot();
    // Without the blocker, clearing and refilling would signal passing choices and reset the model
    // for each. The final choice is therefore not signalled either, hence the direct
    // FollowSelection() call at the end.
    const QSignalBlocker block(m_pCombo);
    m_pCombo->clear();
    int slot = -1;
    for (const CGraphProps* g = m_graphs.GetFirstGraph(slot); g != nullptr; g = m_graphs.GetNextGraph(slot))
        m_pCombo->AddGraphItem(*g, slot);
    const int index = m_pCombo->FindKey(selected);
    // If the chosen graph is gone, the first one takes over; an empty drop-down gets -1.
    m_pCombo->setCurrentIndex(index >= 0 ? index : (m_pCombo->count() > 0 ? 0 : -1));
    FollowSelection();
}

int CPointViewBar::ListedSlot() const
{
    return isVisible() ? SelectedSlot() : -1;
}

bool CPointViewBar::FollowSelection()
{
    // Setting the same slot again would reset the model and lose the list's selected row.
    if (m_pModel->Slot() == ListedSlot()) return false;
    m_pModel->SetSlot(ListedSlot());
    return true;
}

void CPointViewBar::Refresh()
{
    // A switch of slot has already counted the rows anew, so only an unchanged slot needs the
    // refresh.
    if (!FollowSelection()) m_pModel->Refresh();
}

void CPointViewBar::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    // The rows and the scroll bar are laid out now, for the bar's first paint: the view's
    // own layout would come one turn of the event loop later.
    if (FollowSelection()) m_pList->doItemsLayout();
}

void CPointViewBar::hideEvent(QHideEvent* event)
{
    // Once the bar is hidden ListedSlot() gives -1, so this call empties the model.
    QDockWidget::hideEvent(event);
    FollowSelection();
}

void CPointViewBar::OnGraphNotify(const GraphNotify& n)
{
    // A change that does not ask for an immediate redraw does not repaint the list at once.
    const bool quiet = !n.redraw && n.code != GN_ENABLEUPDATES && n.code != GN_DISABLEUPDATES;
    if (quiet) m_pList->setUpdatesEnabled(false);
    // Each case leaves by break, not return: the line after the switch must run, or a quiet change
    // would leave the list's updates off.
    switch (n.code) {
    case GN_GRAPHADDED:
        if (const CGraphProps* g = m_graphs.GetGraph(n.slot)) {
            m_pCombo->AddGraphItem(*g, n.slot);
            if (m_pCombo->currentIndex() < 0) m_pCombo->setCurrentIndex(0);
        }
        break;
    case GN_GRAPHREMOVED:
        RebuildCombo();
        break;
    case GN_GRAPHCLEARED:
        // Slot -1 matches whichever graph is chosen.
        if (n.slot == -1 || n.slot == SelectedSlot()) m_pModel->Refresh();
        break;
    case GN_POINTADDED:
    case GN_POINTREMOVED:
    case GN_POINTCHANGED:
        // Compared with the model's slot, not the chosen one, so a hidden bar ignores point
        // changes. While updates are off, the model's row count may lag behind the graph.
        if (!m_bUpdates || n.slot != m_pModel->Slot()) break;
        if (n.code == GN_POINTADDED) m_pModel->PointAdded(n.position);
        else if (n.code == GN_POINTREMOVED) m_pModel->PointRemoved(n.position);
        else m_pModel->PointChanged(n.position);
        break;
    case GN_SETTINGS:
        m_pCombo->update();
        break;
    case GN_AXISCHANGED:
        Refresh();
        break;
    case GN_REDRAW:
        RebuildCombo();
        Refresh();
        break;
    case GN_ENABLEUPDATES:
        m_bUpdates = true;
        // One refresh covers everything missed: after 1000 points added to an empty listed graph,
        // the count goes from 0 to 1000 in a single reset.
        Refresh();
        break;
    case GN_DISABLEUPDATES:
        m_bUpdates = false;
        break;
    default:
        break;
    }
    if (quiet) m_pList->setUpdatesEnabled(true);
}

void CPointViewBar::AddMenuItems(QMenu& menu)
{
    QAction* properties = menu.addAction(QCoreApplication::translate("Graph", "Properties"));
    properties->setData(static_cast<int>(ID_GRAPH_PROPERTIES));
}

bool CPointViewBar::OnMenuCommand(int command)
{
    // False leaves the command unhandled here.
    if (command != ID_GRAPH_PROPERTIES) return false;
    ShowGraphProperties(this, m_runSheet);
    return true;
}

void CPointViewBar::contextMenuEvent(QContextMenuEvent* event) { ShowGraphContextMenu(this, event->globalPos()); }

}  // namespace sonara4
