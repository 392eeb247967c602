#include "gui/after_next_paint.h"

#include <QtCore/QEvent>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace sonara4 {

namespace {

// Watches one widget for its next paint, as a child of the context.
class NextPaintWatch : public QObject {
public:
    NextPaintWatch(QWidget* widget, QObject* context, std::function<void()> function)
        : QObject(context), m_widget(widget), m_function(std::move(function))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint) {
            m_widget->removeEventFilter(this);
            // Queued: the paint goes on first.
            QMetaObject::invokeMethod(parent(), std::move(m_function), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_widget;
    std::function<void()> m_function;
};

}  // namespace

void RunAfterNextPaint(QWidget* widget, QObject* context, std::function<void()> function)
{
    new NextPaintWatch(widget, context, std::move(function));
}

}  // namespace sonara4
