#pragma once

#include <QtWidgets/QMainWindow>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

#include "graph/qt/graph_base_class.h"

namespace sonara4 {

class AxisPageData;
class CGraphContainer;
class CGraphPanel;
class CGraphWnd;
class CPointViewBar;
class GraphPropertySheet;
class GraphLegendBar;
class GraphsPageData;

// Hosts the container (rulers and plot) and the Points bar, docked on the right and hidden
// at first. It adds "Points" to the graph context menu.
class CGraphFrame : public QMainWindow, public CGraphBaseClass {
public:
    CGraphFrame(CGraphWnd& graphs, QWidget* parent);
    CGraphContainer* Container() const { return m_pContainer; }
    CPointViewBar* PointsBar() const { return m_pPointsBar; }
    void AddMenuItems(QMenu& menu) override;
    bool OnMenuCommand(int command) override;

private:
    CGraphContainer* m_pContainer;
    CPointViewBar* m_pPointsBar;
};

// The graph window: shows a CGraphWnd (which it does not own; the model must outlive it)
// with rulers, plot area and Points bar, the legend strip that names its lines under them,
// and contributes the Axis and Graphs pages to the
// graph property sheet. Printing and clipboard pictures draw the same model with
// PaintGraphWindow (graph_painter.h) into their own QPainter.
class GraphWindow : public QWidget, public CGraphBaseClass {
public:
    explicit GraphWindow(CGraphWnd& graphs, QWidget* parent = nullptr);
    ~GraphWindow() override;

    CGraphWnd& Graphs() const { return m_graphs; }
    CGraphFrame* Frame() const { return m_frame; }
    CGraphPanel* Panel() const;
    CPointViewBar* PointsBar() const;
    GraphLegendBar* Legend() const { return m_legend; }

    // Bit 1 shows the Points bar, 2 hides it, 4 stops its updates, 8 lets them run again.
    void SetPointsBarState(int bits);

    void AddPropertyPages(GraphPropertySheet& sheet) override;
    void OnPropertiesClosed(bool accepted) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The frame above, the legend strip (as high as its entries need) below.
    void LayOutChildren();

    CGraphWnd& m_graphs;
    CGraphFrame* m_frame;
    GraphLegendBar* m_legend;
    std::unique_ptr<AxisPageData> m_axisEdits;
    std::unique_ptr<GraphsPageData> m_graphsEdits;
};

// Runs the graph property sheet for `start`: the pages come from the windows on its chain,
// the sheet runs modally (through `run`, which tests replace), the pages are applied or
// dropped, and on OK the graph window is redrawn as a whole.
using SheetRunner = std::function<bool(GraphPropertySheet&)>;
void ShowGraphProperties(QWidget* start, const SheetRunner& run = {});

}  // namespace sonara4
