/*
 * Fills a drop-down list with graphs, drawing each one's colour into a small icon that is made
 * anew when the item is updated. The key stored with an item is left alone by updates.
 */
#include "graph/qt/graph_combo_box.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include "graph/qt/graph_painter.h"

namespace sonara4 {

QIcon GraphColorSwatch(GraphColor color)
{
    QPixmap swatch(20, 16);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    painter.setBrush(ToQColor(color));
    // A one-pixel outline reaches one pixel past the rectangle's size, so 19 by 15 fills the 20 by
    // 16 pixmap.
    painter.drawRect(QRect(0, 0, 19, 15));
    return QIcon(swatch);
}

CGraphComboBox::CGraphComboBox(QWidget* parent) : QComboBox(parent)
{
    setIconSize(QSize(20, 16));
    setMinimumContentsLength(12);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

void CGraphComboBox::AddGraphItem(const CGraphProps& graph, int key)
{
    addItem(GraphColorSwatch(graph.m_color), QString::fromStdString(graph.m_strTitle), key);
}

void CGraphComboBox::UpdateGraphItem(int index, const CGraphProps& graph)
{
    setItemIcon(index, GraphColorSwatch(graph.m_color));
    setItemText(index, QString::fromStdString(graph.m_strTitle));
}

}  // namespace sonara4
