#include "base/qt/dialog_title_fit.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

namespace sonara4 {

int TitleBarWidthFor(const QWidget& window)
{
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // Icon, three buttons and the margins of a usual title bar: about eight text lines high.
    return metrics.horizontalAdvance(window.windowTitle()) + 8 * metrics.height();
}

void DialogTitleFit::Fit(QWidget& window)
{
    const int needed = TitleBarWidthFor(window);
    if (window.width() >= needed) return;
    if (window.minimumWidth() == window.maximumWidth()) {
        window.setFixedWidth(needed);
    } else {
        window.setMinimumWidth(needed);
        window.resize(needed, window.height());
    }
}

bool DialogTitleFit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) {
            // After the dialog's own show handling, which may still set its size.
            QTimer::singleShot(0, dialog, [window = QPointer<QDialog>(dialog)] {
                if (window) Fit(*window);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void InstallDialogTitleFit(QApplication& app)
{
    app.installEventFilter(new DialogTitleFit(&app));
}

}  // namespace sonara4
