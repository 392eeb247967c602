/*
 * Shows messages and questions as modal boxes that block until answered, and turns the button
 * pressed into a yes or no.
 */
#include "setup/qt/setup_prompts.h"

#include <QtWidgets/QMessageBox>

#include "base/qt/message_box_icon.h"

namespace sonara4 {

namespace {

// Read anew for each box, so the caption follows the wizard's current page and language.
QString Title(QWidget* parent)
{
    return parent ? parent->window()->windowTitle() : QStringLiteral("Sonara4");
}

}  // namespace

void SetupPrompts::ShowMessage(const std::string& text, MessageIcon icon)
{
    QMessageBox box(MessageBoxIcon(icon), Title(m_parent), QString::fromStdString(text), QMessageBox::Ok, m_parent);
    box.exec();
}

bool SetupPrompts::AskYesNo(const std::string& text)
{
    QMessageBox box(QMessageBox::Question, Title(m_parent), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    // Closing the box or pressing Escape counts as No, so it returns false.
    return box.exec() == QMessageBox::Yes;
}

bool SetupPrompts::AskOkCancel(const std::string& text)
{
    QMessageBox box(QMessageBox::Question, Title(m_parent), QString::fromStdString(text),
                    QMessageBox::Ok | QMessageBox::Cancel, m_parent);
    return box.exec() == QMessageBox::Ok;
}

}  // namespace sonara4
