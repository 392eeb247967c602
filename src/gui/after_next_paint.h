#pragma once

#include <functional>

class QObject;
class QWidget;

namespace sonara4 {

// Runs function on context's thread once widget has been painted next, after that paint is
// done. Nothing runs when context goes first; while widget is not painted, nothing runs.
void RunAfterNextPaint(QWidget* widget, QObject* context, std::function<void()> function);

}  // namespace sonara4
