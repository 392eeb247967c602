/*
 * Asks for the file of a session report and whether it holds the full tables. The path field holds
 * the state: typing and Browse both change its text, and each change decides whether OK is
 * enabled. The dialog writes no file; Choice reads the fields for the caller.
 */
#include "session_report/qt/session_report_dialog.h"

#include <QtCore/QCoreApplication>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sonara4 {

SessionReportDialog::SessionReportDialog(QWidget* parent, const QString& path)
    : QDialog(parent), m_path(new QLineEdit(path, this)),
      m_tables(new QCheckBox(QCoreApplication::translate("SessionReport", "Include the full tables"), this))
{
    setWindowTitle(QCoreApplication::translate("SessionReport", "Export Session Report"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QCoreApplication::translate("SessionReport", "Save the report of the whole session as:"), this));
    auto* row = new QHBoxLayout;
    // Room for about 48 characters in the field's own font, so it follows the user's font size.
    m_path->setMinimumWidth(m_path->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
    row->addWidget(m_path, 1);
    auto* browse = new QPushButton(QCoreApplication::translate("SessionReport", "Browse..."), this);
    row->addWidget(browse);
    layout->addLayout(row);
    m_tables->setToolTip(QCoreApplication::translate(
        "SessionReport", "Every row of every report: a long history gives thousands of pages"));
    layout->addWidget(m_tables);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The button must be fetched before the path can change, as the handler below uses it.
    m_ok = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    connect(browse, &QPushButton::clicked, this, [this] { Browse(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_path, &QLineEdit::textChanged, this, [this](const QString& text) { m_ok->setEnabled(!text.trimmed().isEmpty()); });
    // The field got its first text before the handler was connected, so the initial state is set
    // by hand. A path of blanks counts as empty.
    m_ok->setEnabled(!path.trimmed().isEmpty());
}

SessionReportChoice SessionReportDialog::Choice() const
{
    // Trimmed as in the test for OK, so an accepted path is not empty. The text is UTF-8.
    return {m_path->text().trimmed().toStdString(), m_tables->isChecked()};
}

void SessionReportDialog::Browse()
{
    // The file dialog starts from the typed path and does not ask about replacing an existing
    // file.
    const QString chosen = QFileDialog::getSaveFileName(this, windowTitle(), m_path->text(),
                                                        QCoreApplication::translate("SessionReport", "PDF files (*.pdf)"), nullptr,
                                                        QFileDialog::DontConfirmOverwrite);
    // A cancelled file dialog returns an empty name, and the path typed before is kept.
    if (!chosen.isEmpty()) m_path->setText(chosen);
}

}  // namespace sonara4
