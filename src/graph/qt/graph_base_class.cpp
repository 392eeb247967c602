/*
 * Runs the graph context menu over the chain of parent widgets. WalkGraphChain is the one
 * traversal: the menu is first filled through it, and the chosen action's number then goes through
 * it again from the same widget. Both callbacks return false, so every member on the chain is
 * reached.
 */
#include "graph/qt/graph_base_class.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

namespace sonara4 {

void WalkGraphChain(QWidget* start, const std::function<bool(CGraphBaseClass&)>& operation)
{
    for (QWidget* w = start; w != nullptr; w = w->parentWidget()) {
        if (auto* member = dynamic_cast<CGraphBaseClass*>(w)) {
            if (operation(*member)) return;
        }
    }
}

void AssembleGraphMenu(QWidget* clicked, QMenu& menu)
{
    WalkGraphChain(clicked, [&menu](CGraphBaseClass& c) {
        c.AddMenuItems(menu);
        return false;
    });
}

void DispatchGraphCommand(QWidget* start, int command)
{
    WalkGraphChain(start, [command](CGraphBaseClass& c) {
        c.OnMenuCommand(command);
        return false;
    });
}

void ShowGraphContextMenu(QWidget* clicked, const QPoint& globalPos)
{
    QMenu menu(clicked);
    AssembleGraphMenu(clicked, menu);
    if (menu.isEmpty()) return;
    // Centred horizontally on the pointer.
    const QPoint at(globalPos.x() - menu.sizeHint().width() / 2, globalPos.y());
    if (QAction* chosen = menu.exec(at)) {
        bool ok = false;
        const int command = chosen->data().toInt(&ok);
        // An action whose data is not an integer leaves ok false and is not dispatched.
        if (ok) DispatchGraphCommand(clicked, command);
    }
}

}  // namespace sonara4
