#pragma once

#include <QtWidgets/QApplication>

#include <memory>

#include "graph/graph_wnd.h"
#include "graph/qt/graph_panel.h"
#include "graph/qt/graph_window.h"
#include "graph/qt/points_bar.h"

namespace sonara4 {

// A shown graph window over a model the test fills; the plot area is 400 x 300 pixels.
struct GraphWindowFixture {
    GraphWindowFixture()
    {
        window = std::make_unique<GraphWindow>(graphs);
        window->resize(416, 316);
        window->show();
        QApplication::processEvents();
    }
    CGraphPanel& Panel() const { return *window->Panel(); }
    CPointViewBar& Bar() const { return *window->PointsBar(); }

    CGraphWnd graphs;
    std::unique_ptr<GraphWindow> window;
};

}  // namespace sonara4
