#pragma once

#include <QtCore/QObject>

class QWidget;

namespace sonara4 {

// Start option of the desktop program: show the main window, paint it once and end with
// exit code 0. The test suite starts the program through scripts/run this way, so that a
// launch that cannot find the program, or a program that cannot come up and draw, fails.
inline constexpr const char* kQuitAfterFirstPaintOption = "--quit-after-first-paint";

// Ends the application's event loop right after `window` has been painted for the first
// time, and says so on standard output ("first paint of the main window: W x H").
class QuitAfterFirstPaint : public QObject {
    Q_OBJECT
public:
    explicit QuitAfterFirstPaint(QWidget& window);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    bool m_painted = false;
};

}  // namespace sonara4
