#include "setup/qt/setup_prompts.h"

#include <QtWidgets/QMessageBox>

namespace sonara4 {

namespace {

QMessageBox::Icon ToQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning:
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QString Title(QWidget* parent)
{
    return parent ? parent->window()->windowTitle() : QStringLiteral("Sonara4");
}

}  // namespace

void SetupPrompts::ShowMessage(const std::string& text, MessageIcon icon)
{
    QMessageBox box(ToQt(icon), Title(m_parent), QString::fromStdString(text), QMessageBox::Ok, m_parent);
    box.exec();
}

bool SetupPrompts::AskYesNo(const std::string& text)
{
    QMessageBox box(QMessageBox::Question, Title(m_parent), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    return box.exec() == QMessageBox::Yes;
}

bool SetupPrompts::AskOkCancel(const std::string& text)
{
    QMessageBox box(QMessageBox::Question, Title(m_parent), QString::fromStdString(text),
                    QMessageBox::Ok | QMessageBox::Cancel, m_parent);
    return box.exec() == QMessageBox::Ok;
}

}  // namespace sonara4
