/*
 * Asks for a document title in a small modal dialog and returns the text entered. AskPrintTitle
 * converts between std::string and QString around the dialog, and ReportPrintCommand uses it as
 * its default title prompt.
 */
#include "print/qt/print_title_dialog.h"

#include <QtCore/QCoreApplication>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace sonara4 {

PrintTitleDialog::PrintTitleDialog(QWidget* parent, const QString& title) : QDialog(parent), m_edit(new QLineEdit(title))
{
    setWindowTitle(QCoreApplication::translate("Print", "Print Document"));
    auto* label = new QLabel(QCoreApplication::translate("Print", "&Title"));
    label->setBuddy(m_edit);
    m_edit->setMinimumWidth(m_edit->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 30);
    // With the whole title selected, typing replaces it at once.
    m_edit->selectAll();
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_edit, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

QString PrintTitleDialog::Title() const { return m_edit->text(); }

std::optional<std::string> AskPrintTitle(QWidget* parent, const std::string& title)
{
    PrintTitleDialog dialog(parent, QString::fromStdString(title));
    // Cancel gives no value, whereas OK on an emptied edit gives an empty string.
    // ReportPrintCommand::Print stops only for the former.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Title().toStdString();
}

}  // namespace sonara4
