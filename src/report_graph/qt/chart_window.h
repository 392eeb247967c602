#pragma once

#include <QtWidgets/QWidget>

class QAction;

#include "report_graph/chart_model.h"
#include "report_graph/qt/chart_painter.h"

namespace sonara4 {

// The bar chart on the screen: a statistics table as 2 dB classes or a spectrum as one bar
// per band. It keeps a copy of the chart model it is given and paints it white, with value
// labels, an etched grid and gradient bars; the paint covers the whole area, so no background
// is erased first, and Qt's backing store keeps the strips and grid lines from flickering.
// The clipboard picture and the printed page draw the same model with chart_painter.h.
// Its right-click menu offers "Copy" and "Print": the window that owns the commands connects
// the two actions to them. The tooltip over a bar gives its label and the table's value.
class ChartWindow : public QWidget {
public:
    explicit ChartWindow(QWidget* parent = nullptr);

    QAction* CopyAction() const { return m_copy; }
    QAction* PrintAction() const { return m_print; }

    // Takes the bars, range and settings, recomputes the layout and repaints.
    void SetModel(ChartModel model);
    const ChartModel& Model() const { return m_model; }

    // Recomputes the vertical scale from the window height (also done on every resize).
    void RecalcLayout();
    float ScaleY() const { return m_scaleY; }
    // Where the last paint drew each text (value and bar labels, unit, note).
    const std::vector<QRect>& LastTextBoxes() const { return m_lastTextBoxes; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A click only repaints the chart.
    void mousePressEvent(QMouseEvent* event) override;

private:
    ChartModel m_model;
    float m_scaleY = 1.0f;
    std::vector<QRect> m_lastTextBoxes;
    QAction* m_copy = nullptr;
    QAction* m_print = nullptr;
};

}  // namespace sonara4
