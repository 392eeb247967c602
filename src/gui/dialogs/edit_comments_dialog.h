#pragma once

#include <QtWidgets/QDialog>


namespace sonara4 {

class CCommentEdit;
class SessionDocument;

// "Edit Comments": shows the comments of the session file and, on OK, stores the edited
// text in it, broken into lines of 100 characters. The text field is named comments.
class CViewEditCommentsDlg : public QDialog {
    Q_OBJECT
public:
    // document: the session whose file's comments are shown and stored.
    explicit CViewEditCommentsDlg(SessionDocument& document, QWidget* parent = nullptr);

    void accept() override;

private:
    SessionDocument& m_document;
    CCommentEdit* m_pEdit;
};

}  // namespace sonara4
