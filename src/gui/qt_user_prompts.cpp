/*
 * Shows messages and questions as modal boxes and returns the button chosen. The message and
 * question calls differ only in the icon and buttons they give to Run, which lists the box in
 * m_open while exec() runs a nested event loop. In that loop a further box may open, or
 * WithdrawQuestion may close one found by its text, and Run then returns the withdrawn answer as
 * if the user had given it.
 */
#include "gui/qt_user_prompts.h"

#include <QtWidgets/QMessageBox>

#include "base/qt/message_box_icon.h"
#include "gui/app_resources.h"

namespace sonara4 {

QtUserPrompts::QtUserPrompts(QWidget* parent, QString caption)
    : m_parent(parent), m_caption(std::move(caption))
{
}

QMessageBox::StandardButton QtUserPrompts::Run(const std::string& text, QMessageBox::Icon icon,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton,
                                               QMessageBox::StandardButton withdrawn)
{
    // A message can come before the main window's first paint, which sets the program's icon.
    UseProgramIcon();
    QMessageBox box(icon, m_caption, QString::fromStdString(text), buttons, m_parent);
    // Otherwise a message holding something like <b> could be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    m_open.push_back({&box, withdrawn});
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    // Nested exec() calls return innermost first, so the last entry is this box.
    m_open.pop_back();
    return answer;
}

void QtUserPrompts::ShowMessage(const std::string& text, MessageIcon icon)
{
    Run(text, MessageBoxIcon(icon), QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtUserPrompts::AskYesNo(const std::string& text)
{
    return Run(text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
               QMessageBox::No) == QMessageBox::Yes;
}

bool QtUserPrompts::AskOkCancel(const std::string& text)
{
    return Run(text, QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
               QMessageBox::Cancel) == QMessageBox::Ok;
}

void QtUserPrompts::WithdrawQuestion(const std::string& text)
{
    const QString wanted = QString::fromStdString(text);
    for (const OpenBox& open : m_open) {
        // The box hides at once; its answer comes when the boxes opened above it have closed.
        if (open.box && open.box->text() == wanted) open.box->done(open.withdrawn);
    }
}

}  // namespace sonara4
