/*
 * Maps a prompt's icon to Qt's; Warning and Exclamation share one.
 */
#include "base/qt/message_box_icon.h"

namespace sonara4 {

QMessageBox::Icon MessageBoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning:
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    // Reached by None and by a value that matches no case.
    return QMessageBox::NoIcon;
}

}  // namespace sonara4
