/*
 * Loads a session file's comments into a text field while the dialog is being built, and hands the
 * edited text back for storing when OK is pressed. The text goes through CommentsForEdit on the
 * way in and CommentsForStore on the way out. Cancel leads straight to QDialog::reject, so it
 * stores nothing.
 */
#include "ui/qt/edit_comments_dialog.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QVBoxLayout>

#include "data/comments_store.h"
#include "ui/comments_form.h"
#include "ui/qt/comment_edit.h"

namespace sonara4 {

CViewEditCommentsDlg::CViewEditCommentsDlg(std::string sessionFile, std::string workDir, IUserPrompts& prompts,
                                           SectionIndex* index, QWidget* parent)
    : QDialog(parent),
      m_strSessionFile(std::move(sessionFile)),
      m_strWorkDir(std::move(workDir)),
      m_prompts(prompts),
      m_index(index)
{
    setWindowTitle(QStringLiteral("Edit Comments"));

    m_edit = new CCommentEdit(this);
    m_edit->setObjectName(QStringLiteral("comments"));
    m_edit->setMinimumSize(520, 240);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Reaches the override below although it names QDialog::accept, because accept is virtual.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);

    std::string channelDescription;
    const std::string stored = GetFileComments(m_strSessionFile, channelDescription, m_prompts);
    m_edit->setPlainText(QString::fromStdString(CommentsForEdit(stored)));
    m_edit->setFocus();
}

void CViewEditCommentsDlg::accept()
{
    const std::string edited = m_edit->toPlainText().toStdString();
    // Storing comes before the base call, so the attempt is over by the time the dialog closes.
    SetFileComments(m_strSessionFile, m_strWorkDir, std::string(), CommentsForStore(edited), m_prompts, m_index);
    QDialog::accept();
}

}  // namespace sonara4
