/*
 * Reads a text file once, in the constructor, and shows it in a read-only field with an OK button.
 */
#include "gui/dialogs/licence_dialog.h"

#include <QtGui/QFontDatabase>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

#include "ui/licence_text.h"

namespace sonara4 {

CSonara4_NLicense::CSonara4_NLicense(const std::string& workDir, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Sonara4 Licence"));
    resize(640, 480);

    auto* edit = new QPlainTextEdit(this);
    edit->setObjectName(QStringLiteral("licence"));
    edit->setReadOnly(true);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lines keep the breaks of the file; a long one is reached with the horizontal scroll bar.
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setTabChangesFocus(true);
    // The name is appended directly, so workDir must end with a path separator. Each CR LF pair
    // becomes one line feed.
    edit->setPlainText(QString::fromStdString(ReadLicenceText(workDir + kLicenceFileName))
                           .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    buttons->setFocus();
}

}  // namespace sonara4
