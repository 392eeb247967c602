/*
 * Keeps a chart model and lays it out afresh on each paint; only the vertical scale is stored in
 * between. That scale depends on both the model and the window height, so a new model and a resize
 * each recompute it before the next paint. Tooltips look up the bar from the model and the current
 * size.
 */
#include "report_graph/qt/chart_window.h"

#include <QtGui/QAction>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QToolTip>

#include <utility>

#include "report_graph/qt/chart_layout.h"

namespace sonara4 {

ChartWindow::ChartWindow(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_copy = new QAction(QStringLiteral("Copy"), this);
    m_copy->setObjectName(QStringLiteral("chartCopy"));
    m_print = new QAction(QStringLiteral("Print"), this);
    m_print->setObjectName(QStringLiteral("chartPrint"));
    addAction(m_copy);
    addAction(m_print);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    RecalcLayout();
}

bool ChartWindow::event(QEvent* event)
{
    // Other events must go on to QWidget::event, which calls the paint, resize and mouse handlers
    // below.
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int bar = ScreenBarAt(m_model, size(), help->pos().x());
    if (bar < 0)
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), ChartBarReadout(m_model, static_cast<std::size_t>(bar)), this);
    return true;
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
    // The boxes are replaced by each paint, so after SetModel they still describe the old chart
    // until the repaint has run.
    m_lastTextBoxes = PaintChartDrawing(painter, ScreenChartDrawing(m_model, size(), m_scaleY), ScreenInk(palette()));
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
