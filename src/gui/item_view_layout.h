#pragma once

class QAbstractItemView;

namespace sonara4 {

// Lays view's rows and columns out now and shows or hides its scroll bars for them at once.
// On its own a view does both a little later (a timer, then a queued call), so a paint in
// between would show the scroll bars of its old contents, and its viewport would keep its
// old width until then.
void LayOutItemViewNow(QAbstractItemView& view);

}  // namespace sonara4
