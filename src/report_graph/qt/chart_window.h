#pragma once

#include <QtWidgets/QWidget>

#include "report_graph/chart_model.h"
#include "report_graph/qt/chart_painter.h"

namespace sonara4 {

// The bar chart on the screen: a statistics table as 2 dB classes or a spectrum as one bar
// per band. It keeps a copy of the chart model it is given and paints it white, with value
// labels, an etched grid and gradient bars; the paint covers the whole area, so no background
// is erased first, and Qt's backing store keeps the strips and grid lines from flickering.
// The clipboard picture and the printed page draw the same model with chart_painter.h.
class ChartWindow : public QWidget {
public:
    explicit ChartWindow(QWidget* parent = nullptr);

    // Takes the bars, range and settings, recomputes the layout and repaints.
    void SetModel(ChartModel model);
    const ChartModel& Model() const { return m_model; }

    // Recomputes the vertical scale from the window height (also done on every resize).
    void RecalcLayout();
    float ScaleY() const { return m_scaleY; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A click only repaints the chart.
    void mousePressEvent(QMouseEvent* event) override;

private:
    ChartModel m_model;
    float m_scaleY = 1.0f;
};

}  // namespace sonara4
