#pragma once

#include <QtCore/QPoint>

#include <functional>

class QMenu;
class QWidget;

namespace sonara4 {

class GraphPropertySheet;

// The protocol the graph-family windows share for context menus and property sheets: a
// right click builds one menu to which every graph-family window on the way up the parent
// chain adds its items, and a chosen command (or a property sheet) is offered to each of them
// in the same order.
class CGraphBaseClass {
public:
    virtual ~CGraphBaseClass() = default;
    virtual void AddMenuItems(QMenu& /*menu*/) {}
    // True when the command was handled (the walk goes on regardless; see WalkGraphChain).
    virtual bool OnMenuCommand(int /*command*/) { return false; }
    virtual void AddPropertyPages(GraphPropertySheet& /*sheet*/) {}
    virtual void OnPropertiesClosed(bool /*accepted*/) {}
};

// Calls `operation` on every widget from `start` up its parent chain that takes part in the
// protocol, in that order. The walk stops early only if the operation returns true.
void WalkGraphChain(QWidget* start, const std::function<bool(CGraphBaseClass&)>& operation);

// Opens the graph context menu for `clicked` at the global position `globalPos`: the menu is
// assembled along the chain and the chosen command is handed back along the chain.
void ShowGraphContextMenu(QWidget* clicked, const QPoint& globalPos);

// Builds the context menu of `clicked` (without showing it), for tests and for the above.
void AssembleGraphMenu(QWidget* clicked, QMenu& menu);

// Hands a command to the chain that starts at `start`.
void DispatchGraphCommand(QWidget* start, int command);

}  // namespace sonara4
