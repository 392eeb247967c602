/*
 * Keeps a copy of the legend entries and refreshes it from the graph model's notifications.
 * OnGraphNotify drops codes that can't alter the entries, rebuilds the list and compares it with
 * the copy; painting and height both read that copy.
 */
#include "graph/qt/graph_legend_bar.h"

#include <QtGui/QPainter>

#include "graph/graph_wnd.h"
#include "graph/qt/graph_legend_painter.h"

namespace sonara4 {

GraphLegendBar::GraphLegendBar(CGraphWnd& graphs, QWidget* parent)
    : QWidget(parent), m_graphs(graphs), m_entries(GraphLegendEntries(graphs))
{
    setObjectName(QStringLiteral("graphLegend"));
    m_graphs.AddObserver(this, GraphObserverRole::Other);
}

// The model is held by reference and used here, so it must outlive this widget.
GraphLegendBar::~GraphLegendBar() { m_graphs.RemoveObserver(this); }

int GraphLegendBar::HeightForWidth(int width) const { return LegendStripHeight(const_cast<GraphLegendBar*>(this), m_entries, width); }

void GraphLegendBar::OnGraphNotify(const GraphNotify& notify)
{
    // Only a change of the graph table, a graph's first point or a redraw (the property
    // sheet's titles, colours, visibility) can change what is named.
    if (notify.code == GN_POINTADDED) {
        const CGraphProps* graph = m_graphs.GetGraph(notify.slot);
        if (graph == nullptr || graph->GetPointCount() != 1) return;
    } else if (notify.code == GN_AXISCHANGED || notify.code == GN_SETTINGS || notify.code == GN_POINTCHANGED) {
        return;
    }
    std::vector<GraphLegendEntry> entries = GraphLegendEntries(m_graphs);
    if (entries == m_entries) {
        // Equal entries still get repainted on a redraw request, but without the signal, as the
        // height can't have changed through them.
        if (notify.code == GN_REDRAW) update();
        return;
    }
    // Stored before the signal, so that a slot calling HeightForWidth measures the new entries.
    m_entries = std::move(entries);
    update();
    emit entriesChanged();
}

void GraphLegendBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintLegendStrip(painter, rect(), m_entries, ScreenInk(palette()));
}

}  // namespace sonara4
