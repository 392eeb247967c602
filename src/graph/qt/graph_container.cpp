/*
 * Creates two rulers and a plot panel and places them by hand on every resize, using the thickness
 * the rulers report at that moment.
 */
#include "graph/qt/graph_container.h"

#include <QtGui/QResizeEvent>

#include "graph/qt/graph_panel.h"
#include "graph/qt/graph_ruler.h"

namespace sonara4 {

CGraphContainer::CGraphContainer(CGraphWnd& graphs, QWidget* parent)
    : QWidget(parent), m_pVRuler(new FVRuler(this)), m_pHRuler(new FHRuler(this))
{
    m_pVRuler->SetRange(0.0, 10.0, false);
    m_pHRuler->SetRange(0.0, 10.0, false);
    // The panel is handed both rulers, so they must exist first.
    m_pPanel = new CGraphPanel(graphs, m_pVRuler, m_pHRuler, this);
    setMinimumSize(80, 60);
}

void CGraphContainer::resizeEvent(QResizeEvent* event)
{
    const int cx = event->size().width(), cy = event->size().height();
    const int v = m_pVRuler->GetThickness();
    const int h = m_pHRuler->GetThickness();
    m_pVRuler->setGeometry(0, 0, v, cy);
    m_pHRuler->setGeometry(0, 0, cx, h);
    // With rulers 16 thick, a 400 by 300 widget leaves 384 by 284 at (16, 16); a smaller one stops
    // at zero.
    m_pPanel->setGeometry(v, h, std::max(cx - v, 0), std::max(cy - h, 0));
    m_pHRuler->raise();
}

}  // namespace sonara4
