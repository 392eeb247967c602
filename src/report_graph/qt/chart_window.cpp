#include "report_graph/qt/chart_window.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <utility>

#include "report_graph/qt/chart_layout.h"

namespace sonara4 {

ChartWindow::ChartWindow(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    RecalcLayout();
}

void ChartWindow::SetModel(ChartModel model)
{
    m_model = std::move(model);
    RecalcLayout();
    update();
}

void ChartWindow::RecalcLayout() { m_scaleY = ChartScaleY(m_model, height()); }

void ChartWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    PaintChartDrawing(painter, ScreenChartDrawing(m_model, size(), m_scaleY));
}

void ChartWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RecalcLayout();
}

void ChartWindow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    update();
}

}  // namespace sonara4
