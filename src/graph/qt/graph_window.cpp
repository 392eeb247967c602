/*
 * Assembles the graph window from a frame (plot container and dockable Points bar) and a legend
 * strip, and runs the property dialog for it. The model is passed in by reference and shared by
 * all these children. For the dialog, GraphWindow lends page data to the sheet, and after the
 * sheet closes it applies that data to the model or drops it.
 */
#include "graph/qt/graph_window.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include <algorithm>

#include "graph/graph_commands.h"
#include "graph/graph_property_edits.h"
#include "graph/graph_wnd.h"
#include "graph/qt/graph_container.h"
#include "graph/qt/graph_legend_bar.h"
#include "graph/qt/graph_property_sheet.h"
#include "graph/qt/points_bar.h"

namespace sonara4 {

CGraphFrame::CGraphFrame(CGraphWnd& graphs, QWidget* parent) : QMainWindow(parent)
{
    setWindowFlags(Qt::Widget);  // a main window is a top-level window unless told otherwise
    m_pContainer = new CGraphContainer(graphs, this);
    setCentralWidget(m_pContainer);
    m_pPointsBar = new CPointViewBar(graphs, this);
    addDockWidget(Qt::RightDockWidgetArea, m_pPointsBar);
    m_pPointsBar->hide();
}

void CGraphFrame::AddMenuItems(QMenu& menu)
{
    // The separator is only wanted when other entries already stand above this one.
    if (!menu.isEmpty()) menu.addSeparator();
    QAction* points = menu.addAction(QCoreApplication::translate("Graph", "Points"));
    points->setData(static_cast<int>(ID_GRAPH_POINTSBAR));
    points->setCheckable(true);
    points->setChecked(m_pPointsBar->isVisible());
}

bool CGraphFrame::OnMenuCommand(int command)
{
    // Returning false tells the caller that the command is not one of this frame's.
    if (command != ID_GRAPH_POINTSBAR) return false;
    m_pPointsBar->setVisible(!m_pPointsBar->isVisible());
    return true;
}

GraphWindow::GraphWindow(CGraphWnd& graphs, QWidget* parent) : QWidget(parent), m_graphs(graphs)
{
    m_frame = new CGraphFrame(graphs, this);
    m_frame->show();  // changing the window flags hid it
    m_legend = new GraphLegendBar(graphs, this);
    connect(m_legend, &GraphLegendBar::entriesChanged, this, [this] { LayOutChildren(); });
    LayOutChildren();
}

GraphWindow::~GraphWindow() = default;

void GraphWindow::resizeEvent(QResizeEvent*) { LayOutChildren(); }

void GraphWindow::LayOutChildren()
{
    // The legend gets at most half the height, so the plot keeps the rest: in a window 300 high, a
    // legend asking for 200 gets 150. A height of 0 hides the strip.
    const int legend = std::min(m_legend->HeightForWidth(width()), height() / 2);
    m_frame->setGeometry(0, 0, width(), height() - legend);
    m_legend->setGeometry(0, height() - legend, width(), legend);
    m_legend->setVisible(legend > 0);
}

CGraphPanel* GraphWindow::Panel() const { return m_frame->Container()->Panel(); }
CPointViewBar* GraphWindow::PointsBar() const { return m_frame->PointsBar(); }

void GraphWindow::SetPointsBarState(int bits)
{
    // With both bits set the bar ends up hidden, since hiding comes second. The model receives the
    // whole mask, including the bits not handled here.
    if (bits & 1) PointsBar()->show();
    if (bits & 2) PointsBar()->hide();
    m_graphs.SetPointsBarState(bits);
}

void GraphWindow::AddPropertyPages(GraphPropertySheet& sheet)
{
    // The sheet's pages refer to these objects, so they must live until OnPropertiesClosed resets
    // them.
    m_axisEdits = std::make_unique<AxisPageData>(AxisPageData::From(m_graphs));
    m_graphsEdits = std::make_unique<GraphsPageData>(m_graphs);
    sheet.AddAxisPage(*m_axisEdits);
    sheet.AddGraphsPage(*m_graphsEdits);
}

void GraphWindow::OnPropertiesClosed(bool accepted)
{
    if (accepted && m_axisEdits && m_graphsEdits) {
        m_axisEdits->Apply(m_graphs);
        m_graphsEdits->Apply(m_graphs);
    }
    m_axisEdits.reset();
    m_graphsEdits.reset();
}

void ShowGraphProperties(QWidget* start, const SheetRunner& run)
{
    GraphPropertySheet sheet(start);
    WalkGraphChain(start, [&sheet](CGraphBaseClass& c) {
        c.AddPropertyPages(sheet);
        return false;
    });
    const bool accepted = run ? run(sheet) : sheet.exec() == QDialog::Accepted;
    // Has to come before the second walk: OnPropertiesClosed applies the page data, and until this
    // call the axis edits exist only in the widgets.
    sheet.CommitPages(accepted);
    WalkGraphChain(start, [accepted](CGraphBaseClass& c) {
        c.OnPropertiesClosed(accepted);
        return false;
    });
    if (!accepted) return;
    // Climbs from the starting widget, which may itself be the graph window, and redraws only the
    // nearest one.
    for (QWidget* w = start; w != nullptr; w = w->parentWidget()) {
        if (auto* window = dynamic_cast<GraphWindow*>(w)) {
            window->Graphs().Redraw(-1);
            return;
        }
    }
}

}  // namespace sonara4
