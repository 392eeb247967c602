#pragma once

#include <QtCore/QBasicTimer>
#include <QtWidgets/QWidget>

namespace sonara4 {

// The start picture: a window without caption, with a thin border, centred on the screen.
// 1500 ms after it is shown it hides and destroys itself.
class CSplashScreenDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShowMs = 1500;

    explicit CSplashScreenDlg(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QBasicTimer m_timer;
};

}  // namespace sonara4
