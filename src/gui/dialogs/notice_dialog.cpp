/*
 * Puts a one-line message on screen before the caller goes on with work that blocks the event
 * loop. The owner calls ShowNow first and hide() when the work is done.
 */
#include "gui/dialogs/notice_dialog.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace sonara4 {

CNoticeDlg::CNoticeDlg(const QString& caption, const QString& line, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(caption);
    setModal(false);
    auto* label = new QLabel(line, this);
    label->setObjectName(QStringLiteral("line"));
    label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->addWidget(label);
}

void CNoticeDlg::ShowNow()
{
    show();
    raise();
    // repaint() paints without waiting for the event loop. processEvents then handles what the
    // window system has sent, but holds back keys and clicks, so no other action starts in the
    // middle of the work.
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CNoticeDlg::closeEvent(QCloseEvent* event)
{
    // Only the owner closes a notice (through hide()); the window's close box does nothing.
    if (event->spontaneous()) event->ignore();
}

}  // namespace sonara4
