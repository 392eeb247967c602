#include "gui/dialogs/edit_comments_dialog.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "app/session_document.h"
#include "ui/comments_form.h"
#include "gui/dialogs/comment_edit.h"

namespace sonara4 {

CViewEditCommentsDlg::CViewEditCommentsDlg(SessionDocument& document, QWidget* parent)
    : QDialog(parent), m_document(document)
{
    setWindowTitle(QStringLiteral("Edit Comments"));

    m_pEdit = new CCommentEdit(this);
    m_pEdit->setObjectName(QStringLiteral("comments"));
    m_pEdit->setMinimumSize(520, 240);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Said where the user types, the first time a slash is left out.
    auto* slashNote = new QLabel(QStringLiteral("The slash (/) cannot be used in comments: it was left out."), this);
    slashNote->setObjectName(QStringLiteral("slashNote"));
    slashNote->setWordWrap(true);
    slashNote->hide();
    connect(m_pEdit, &CCommentEdit::slashRefused, slashNote, &QWidget::show);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pEdit);
    layout->addWidget(slashNote);
    layout->addWidget(buttons);

    std::string channelDescription;
    const std::string stored = m_document.ReadComments(channelDescription);
    m_pEdit->setPlainText(QString::fromStdString(CommentsForEdit(stored)));
    m_pEdit->setFocus();
}

void CViewEditCommentsDlg::accept()
{
    const std::string edited = m_pEdit->toPlainText().toStdString();
    m_document.WriteComments(CommentsForStore(edited));
    QDialog::accept();
}

}  // namespace sonara4
