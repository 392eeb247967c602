#pragma once

#include <QtWidgets/QPlainTextEdit>

namespace sonara4 {

// The comments text field. It takes no slash: the slash key types nothing and slashes in
// pasted or dropped text are left out, because a run of slashes in the comments would be
// read as the end of the comments block.
class CCommentEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CCommentEdit(QWidget* parent = nullptr);

signals:
    // A slash was typed or pasted and left out.
    void slashRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace sonara4
