#include "gui/dialogs/comment_edit.h"

#include <QtCore/QMimeData>
#include <QtGui/QKeyEvent>

namespace sonara4 {

CCommentEdit::CCommentEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Enter makes a new line; Tab moves on to the buttons, so the dialog works from the keyboard.
    setTabChangesFocus(true);
}

void CCommentEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Slash || event->text().contains(QLatin1Char('/'))) {
        event->accept();
        emit slashRefused();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CCommentEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText()) return;
    QMimeData plain;
    const QString text = source->text();
    plain.setText(QString(text).remove(QLatin1Char('/')));
    if (text.contains(QLatin1Char('/'))) emit slashRefused();
    QPlainTextEdit::insertFromMimeData(&plain);
}

}  // namespace sonara4
