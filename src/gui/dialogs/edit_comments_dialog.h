#pragma once

#include <QtWidgets/QDialog>

class QLabel;
class QPlainTextEdit;

namespace sonara4 {

class SessionDocument;

// "Edit Comments": shows the comments of the session file and, on OK, stores the edited
// text in it, broken into lines of 100 characters. The text field is named comments.
// Slashes are typed and pasted like any character; a text that would put four slashes in
// a row on one stored line (the session file's comments marker) is not stored: the note
// under the field (markerNote) says why while such a run is there, and OK keeps the
// dialog open.
class CViewEditCommentsDlg : public QDialog {
    Q_OBJECT
public:
    // document: the session whose file's comments are shown and stored.
    explicit CViewEditCommentsDlg(SessionDocument& document, QWidget* parent = nullptr);

    void accept() override;

private:
    // The reason the field's text cannot be stored, or an empty text.
    QString StoreProblem() const;
    void ShowStoreProblem();

    SessionDocument& m_document;
    QPlainTextEdit* m_pEdit;
    QLabel* m_pMarkerNote;
};

}  // namespace sonara4
