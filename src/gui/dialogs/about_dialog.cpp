/*
 * Builds a dialog with the program icon beside a rich-text description and an OK button that
 * accepts it.
 */
#include "gui/dialogs/about_dialog.h"

#include <QtGui/QIcon>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace sonara4 {

CAboutDlg::CAboutDlg(const QString& programName, const QString& version, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About Sonara4"));

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/sonara4.svg")).pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop);

    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("about"));
    text->setTextFormat(Qt::RichText);
    // Both values are escaped because the label parses HTML. Passing them to one arg call fills
    // both places in a single pass, so a "%2" inside the program name would stay as text.
    text->setText(tr("<p><b>%1 Version %2</b></p>"
                     "<p>Download, view, save, print and export the measurements of the<br>"
                     "SL4410 and SL4420 sound level meters and spectrum analysers.</p>"
                     "<p>The handbook is in the menu ? &gt; Sonara4 Handbook.</p>")
                      .arg(programName.toHtmlEscaped(), version.toHtmlEscaped()));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // Created without a parent; addLayout below hands it to the dialog's main layout.
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    // The stretch gives spare width to the text, not the icon.
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

}  // namespace sonara4
