/*
 * Loads the session's comments into a text field, judges the text after each edit and writes it
 * back on OK. The check and the write both pass the field's text through CommentsForStore, so the
 * text that is judged has the same form as the text that is stored. ShowStoreProblem turns the
 * result of StoreProblem into the note, and accept uses the visible note as its gate.
 */
#include "gui/dialogs/edit_comments_dialog.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

#include "app/session_document.h"
#include "data/comments_store.h"
#include "ui/comments_form.h"

namespace sonara4 {

CViewEditCommentsDlg::CViewEditCommentsDlg(SessionDocument& document, QWidget* parent)
    : QDialog(parent), m_document(document)
{
    setWindowTitle(tr("Edit Comments"));

    m_pEdit = new QPlainTextEdit(this);
    m_pEdit->setObjectName(QStringLiteral("comments"));
    m_pEdit->setMinimumSize(520, 240);
    m_pEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Enter makes a new line; Tab moves on to the buttons, so the dialog works from the keyboard.
    m_pEdit->setTabChangesFocus(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Said where the user types, while the text holds what cannot be stored.
    m_pMarkerNote = new QLabel(this);
    m_pMarkerNote->setObjectName(QStringLiteral("markerNote"));
    m_pMarkerNote->setWordWrap(true);
    m_pMarkerNote->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pEdit);
    layout->addWidget(m_pMarkerNote);
    layout->addWidget(buttons);

    std::string channelDescription;
    const std::string stored = m_document.ReadComments(channelDescription);
    m_pEdit->setPlainText(QString::fromStdString(CommentsForEdit(stored)));
    m_pEdit->setFocus();
    // Connected only after setPlainText, so loading the stored text does not run the check.
    connect(m_pEdit, &QPlainTextEdit::textChanged, this, &CViewEditCommentsDlg::ShowStoreProblem);
}

QString CViewEditCommentsDlg::StoreProblem() const
{
    const std::string stored = CommentsForStore(m_pEdit->toPlainText().toStdString());
    const std::string problem = CommentTextProblem(stored);
    if (problem.empty()) return {};
    return tr("These comments cannot be stored: ") + QString::fromStdString(problem);
}

void CViewEditCommentsDlg::ShowStoreProblem()
{
    const QString problem = StoreProblem();
    m_pMarkerNote->setText(problem);
    m_pMarkerNote->setVisible(!problem.isEmpty());
    if (problem.isEmpty()) return;
    // The note takes room below the text field: the dialog grows so that it covers nothing.
    layout()->activate();
    // A word-wrapped note needs more height in a narrow dialog, so the height is asked for the
    // present width where the layout supports that. The dialog only grows: at height 330 a need of
    // 360 resizes it, a need of 300 does not.
    const int needed = hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height();
    if (needed > height()) resize(width(), needed);
}

void CViewEditCommentsDlg::accept()
{
    // Checked again here because a text that was loaded and not edited has not been checked yet.
    ShowStoreProblem();
    if (m_pMarkerNote->isVisible()) return;
    m_document.WriteComments(CommentsForStore(m_pEdit->toPlainText().toStdString()));
    QDialog::accept();
}

}  // namespace sonara4
