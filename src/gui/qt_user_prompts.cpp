#include "gui/qt_user_prompts.h"

#include <QtWidgets/QMessageBox>

#include "base/qt/message_box_icon.h"

namespace sonara4 {

namespace {

// Runs a message box and returns the button pressed; the first button is the default.
QMessageBox::StandardButton Run(QWidget* parent, const QString& caption, const std::string& text,
                                QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption, QString::fromStdString(text), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

QtUserPrompts::QtUserPrompts(QWidget* parent, QString caption)
    : m_parent(parent), m_caption(std::move(caption))
{
}

void QtUserPrompts::ShowMessage(const std::string& text, MessageIcon icon)
{
    Run(m_parent, m_caption, text, MessageBoxIcon(icon), QMessageBox::Ok, QMessageBox::Ok);
}

bool QtUserPrompts::AskYesNo(const std::string& text)
{
    return Run(m_parent, m_caption, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::Yes) == QMessageBox::Yes;
}

bool QtUserPrompts::AskOkCancel(const std::string& text)
{
    return Run(m_parent, m_caption, text, QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel,
               QMessageBox::Ok) == QMessageBox::Ok;
}

}  // namespace sonara4
