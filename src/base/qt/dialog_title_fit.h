#pragma once

#include <QtCore/QObject>

class QApplication;
class QWidget;

namespace sonara4 {

// Width a dialog needs so that the window manager shows its whole title: the title in a
// bold face plus room for the title bar's icon and buttons.
int TitleBarWidthFor(const QWidget& window);

// Widens every dialog of the application as it is shown, when it is narrower than its
// title needs ("Insert Instrument Type" would otherwise read "Insert ...t Type"). Dialogs
// of a fixed size (message boxes) keep their height.
class DialogTitleFit : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Widens window now when its title does not fit.
    static void Fit(QWidget& window);
};

// Installs one DialogTitleFit on the application (owned by it).
void InstallDialogTitleFit(QApplication& app);

}  // namespace sonara4
