#include "gui/item_view_layout.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAbstractItemView>

namespace sonara4 {

void LayOutItemViewNow(QAbstractItemView& view)
{
    // The layout sets the scroll bars' ranges; the scroll area hears of a range through a
    // queued call, which is the one delivered here.
    view.doItemsLayout();
    QCoreApplication::sendPostedEvents(&view, QEvent::MetaCall);
}

}  // namespace sonara4
